export const TABS = [
    { id: 'bugun', label: 'Bugün', icon: 'home' },
    { id: 'borclar', label: 'Ödemeler', icon: 'wallet' },
    { id: 'kartlar', label: 'Kartlar', icon: 'card' },
    { id: 'takvim', label: 'Takvim', icon: 'calendar' },
    { id: 'analiz', label: 'Analiz', icon: 'chart' },
    { id: 'hareketler', label: 'Hareketler', icon: 'receipt' },
];
