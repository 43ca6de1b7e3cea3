// The spreadsheet template the import dialog offers.
const HEADER = [
    'Tür', 'Banka', 'Ad', 'Son 4 hane', 'Limit', 'Dönem borcu', 'Asgari ödeme', 'Kesim günü',
    'Son ödeme günü', 'Kredi tutarı', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi',
    'Faiz oranı', 'Kişi', 'Para birimi',
];
const EXAMPLES = [
    {
        Tür: 'Kredi kartı', Banka: 'Garanti BBVA', Ad: 'ÖRNEK Bonus', 'Son 4 hane': '1234',
        Limit: '100.000', 'Dönem borcu': '12.450', 'Kesim günü': '11', 'Son ödeme günü': '21',
    },
    {
        Tür: 'Kredi', Banka: 'İş Bankası', Ad: 'ÖRNEK İhtiyaç kredisi', 'Kredi tutarı': '150.000',
        'Taksit tutarı': '8.500', 'Taksit sayısı': '24', 'İlk taksit tarihi': '15.12.2026',
        'Faiz oranı': '3,29',
    },
    { Tür: 'Düzenli ödeme', Ad: 'ÖRNEK Kira', 'Dönem borcu': '15.000', 'Son ödeme günü': '5' },
    {
        Tür: 'Çek', Banka: 'Akbank', Ad: 'ÖRNEK Çek 0012', 'Dönem borcu': '40.000',
        'İlk taksit tarihi': '20.12.2026', Kişi: 'Atlas Lojistik',
    },
    {
        Tür: 'Kişiye borç', Ad: "ÖRNEK Ahmet'e borç", 'Dönem borcu': '5.000',
        'İlk taksit tarihi': '01.01.2027', Kişi: 'Ahmet', 'Para birimi': 'TL',
    },
];
export const TEMPLATE_NAME = 'Pelundo aktarma şablonu.csv';
/** The file name of the n-th attempt: the plain name first, then " (n)" before ".csv". */
export const templateName = (attempt) => attempt <= 1 ? TEMPLATE_NAME : TEMPLATE_NAME.replace(/\.csv$/, ` (${attempt}).csv`);
const field = (s) => (/[;"\n]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s);
const line = (fields) => `${fields.map(field).join(';')}\r\n`;
export function templateCsv() {
    return `\uFEFF${line(HEADER)}${EXAMPLES.map((e) => line(HEADER.map((h) => e[h] ?? ''))).join('')}`;
}
