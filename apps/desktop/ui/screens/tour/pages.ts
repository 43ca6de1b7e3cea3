// The guided tour's pages, in order.
export interface TourPage {
  id: 'hos' | 'ekle' | 'ekstre' | 'odeme' | 'bugun' | 'takvim' | 'vade' | 'analiz' | 'guven';
  kicker: string;
  heading: string;
  text: string;
  bullets: string[];
  nerede?: string;
}

export const TOUR_PAGES: readonly TourPage[] = [
  {
    id: 'hos',
    kicker: 'Pelundo',
    heading: 'Bütün ödemelerin tek takvimde',
    text: 'Kredi kartları, krediler, faturalar, kira, çek ve senetler. Pelundo hangi gün ne ödeyeceğini söyler, hiçbirini unutturmaz.',
    bullets: ['Son ödeme günü kaçmaz', 'Ay sonunu önceden görürsün', 'Hesap açmadan, internet olmadan çalışır'],
  },
  {
    id: 'ekle',
    kicker: '1. adım',
    heading: 'Ödemelerini bir kez ekle',
    text: 'Kart için banka, kesim günü ve son ödeme günü yeter. Kredi için taksit tutarı ve sayısı, fatura ve kira için tutar ve gün.',
    bullets: [
      'Tutarı her ay değişen faturayı “Tutar her ay değişir” diye işaretle',
      'Ailen ya da işin için ayrı profil aç',
      "Masaüstünde Excel'den toplu aktarabilirsin",
    ],
    nerede: 'Sağ üstteki + Ekle',
  },
  {
    id: 'ekstre',
    kicker: '2. adım',
    heading: 'Ekstre gelince tutarı yaz',
    text: 'Kartının ekstresi kesilince dönem borcunu ve asgari tutarı gir. Girmediğin ay için Pelundo tahmin eder ve “yaklaşık” diye gösterir.',
    bullets: ['Kesim günü geçen kartlar listede seni bekler', 'Kartın ayrıntısından da girebilirsin'],
    nerede: 'Üstteki Ekstre gir',
  },
  {
    id: 'odeme',
    kicker: '3. adım',
    heading: 'Ödeyince işaretle',
    text: 'Ödediğin kalemi seç: tamamı, asgari ya da istediğin tutar. Kalan borç ve kartta kullanılabilir limit kendiliğinden güncellenir.',
    bullets: ['Kısmi ödemede kalan tutar ayrıca görünür', 'Ödenmeyen kalem gecikince kırmızı görünür'],
    nerede: 'Üstteki Ödeme bildir',
  },
  {
    id: 'bugun',
    kicker: 'Her gün',
    heading: 'Bugün ekranı ne söyler?',
    text: 'Bugün, bu hafta ve bu ay ne ödeyeceğin tek blokta. Gecikenler en üstte, altında senin için öneriler.',
    bullets: ['Bu ay en az ne kadar ödemelisin', 'Hangi kartta ne kadar limit kaldı', 'Ödeme gününden önce bildirim gelir'],
  },
  {
    id: 'takvim',
    kicker: 'Takvim',
    heading: 'Ayın yükünü tek bakışta gör',
    text: 'Hangi gün yüklü, hangi gün boş, takvimde renkli noktalarla görünür. Bir güne dokun, o günden başlayan 15 günlük listeyi aç.',
    bullets: ['Hafta sonuna ve tatile düşen vade iş gününe kayar', 'Ay ve yıl seçerek ileriye git'],
  },
  {
    id: 'vade',
    kicker: 'Vade bul',
    heading: 'Alışverişi hangi kartla yapmalı?',
    text: 'Bugün alışveriş yaparsan ödemesi en geç hangi kartta gelir, kaç gün nefes alırsın. Pelundo kesim günlerine bakıp söyler.',
    bullets: ['En uzun vadeli kart en üstte', 'Limiti yetmeyen kart uyarılır'],
    nerede: 'Üstteki Vade bul',
  },
  {
    id: 'analiz',
    kicker: 'Analiz',
    heading: '12 ay sonrasını bugünden gör',
    text: 'Önümüzdeki ayların ödeme yükü, yoğun aylar, kart doluluğu ve faize giden para. Planını buna göre yap.',
    bullets: ['Yoğun ay önceden işaretlenir', 'Faiz maliyeti ayrı görünür'],
  },
  {
    id: 'guven',
    kicker: 'Gizlilik',
    heading: 'Verin sende, şifreli',
    text: 'Hesap açman gerekmez. Bilgilerin bu cihazda şifreli durur, kimseye gönderilmez. İstersen eşinle ya da iş ortağınla uçtan uca şifreli paylaşırsın.',
    bullets: ['Banka şifresi ya da kart numarası istenmez', 'Şifreli yedekle yeni cihaza taşı'],
  },
];
