const CHECKED = '2026-11-14';
const HOLIDAYS_LAW = 'https://www.mevzuat.gov.tr/mevzuat?MevzuatNo=2429&MevzuatTur=1&MevzuatTertip=5';
const holidaySource = (year) => `https://vakithesaplama.diyanet.gov.tr/dini_gunler.php?yil=${year}`;
const TAX_SOURCE = 'https://www.gib.gov.tr/gibmevzuat';
const MIN_RATE_SOURCE = 'https://www.bddk.org.tr/Mevzuat/Liste/53';
const ARIFE_29_EKIM = "Cumhuriyet Bayramı arifesi (13.00'ten sonra)";
// [date, name, half_day]
const HOLIDAY_ROWS = [
    ['2025-01-01', 'Yılbaşı', false],
    ['2025-03-29', 'Ramazan Bayramı arifesi', true],
    ['2025-03-30', 'Ramazan Bayramı 1. gün', false],
    ['2025-03-31', 'Ramazan Bayramı 2. gün', false],
    ['2025-04-01', 'Ramazan Bayramı 3. gün', false],
    ['2025-04-23', 'Ulusal Egemenlik ve Çocuk Bayramı', false],
    ['2025-05-01', 'Emek ve Dayanışma Günü', false],
    ['2025-05-19', "Atatürk'ü Anma, Gençlik ve Spor Bayramı", false],
    ['2025-06-05', 'Kurban Bayramı arifesi', true],
    ['2025-06-06', 'Kurban Bayramı 1. gün', false],
    ['2025-06-07', 'Kurban Bayramı 2. gün', false],
    ['2025-06-08', 'Kurban Bayramı 3. gün', false],
    ['2025-06-09', 'Kurban Bayramı 4. gün', false],
    ['2025-07-15', 'Demokrasi ve Milli Birlik Günü', false],
    ['2025-08-30', 'Zafer Bayramı', false],
    ['2025-10-28', ARIFE_29_EKIM, true],
    ['2025-10-29', 'Cumhuriyet Bayramı', false],
    ['2026-01-01', 'Yılbaşı', false],
    ['2026-03-19', 'Ramazan Bayramı arifesi', true],
    ['2026-03-20', 'Ramazan Bayramı 1. gün', false],
    ['2026-03-21', 'Ramazan Bayramı 2. gün', false],
    ['2026-03-22', 'Ramazan Bayramı 3. gün', false],
    ['2026-04-23', 'Ulusal Egemenlik ve Çocuk Bayramı', false],
    ['2026-05-01', 'Emek ve Dayanışma Günü', false],
    ['2026-05-19', "Atatürk'ü Anma, Gençlik ve Spor Bayramı", false],
    ['2026-05-26', 'Kurban Bayramı arifesi', true],
    ['2026-05-27', 'Kurban Bayramı 1. gün', false],
    ['2026-05-28', 'Kurban Bayramı 2. gün', false],
    ['2026-05-29', 'Kurban Bayramı 3. gün', false],
    ['2026-05-30', 'Kurban Bayramı 4. gün', false],
    ['2026-07-15', 'Demokrasi ve Milli Birlik Günü', false],
    ['2026-08-30', 'Zafer Bayramı', false],
    ['2026-10-28', ARIFE_29_EKIM, true],
    ['2026-10-29', 'Cumhuriyet Bayramı', false],
    ['2027-01-01', 'Yılbaşı', false],
    ['2027-03-08', 'Ramazan Bayramı arifesi', true],
    ['2027-03-09', 'Ramazan Bayramı 1. gün', false],
    ['2027-03-10', 'Ramazan Bayramı 2. gün', false],
    ['2027-03-11', 'Ramazan Bayramı 3. gün', false],
    ['2027-04-23', 'Ulusal Egemenlik ve Çocuk Bayramı', false],
    ['2027-05-01', 'Emek ve Dayanışma Günü', false],
    ['2027-05-15', 'Kurban Bayramı arifesi', true],
    ['2027-05-16', 'Kurban Bayramı 1. gün', false],
    ['2027-05-17', 'Kurban Bayramı 2. gün', false],
    ['2027-05-18', 'Kurban Bayramı 3. gün', false],
    ['2027-05-19', "Atatürk'ü Anma, Gençlik ve Spor Bayramı + Kurban Bayramı 4. gün", false],
    ['2027-07-15', 'Demokrasi ve Milli Birlik Günü', false],
    ['2027-08-30', 'Zafer Bayramı', false],
    ['2027-10-28', ARIFE_29_EKIM, true],
    ['2027-10-29', 'Cumhuriyet Bayramı', false],
];
const holidays = HOLIDAY_ROWS.map(([date, name, half_day]) => ({
    date,
    name,
    half_day,
    source: holidaySource(date.slice(0, 4)),
    checked: CHECKED,
}));
const TAX_ROWS = [
    {
        profile: 'individual', product: 'loan', valid_from: '2023-07-07', kkdf_bp: 1500, bsmv_bp: 1500, verified: true,
        note: 'Tüketici kredisi, kullandırım tarihine göre. BSMV %15 (CK 7345, RG 07.07.2023/32241); KKDF %15 (2010/974, GİB özelgesi 06.06.2022).',
    },
    {
        profile: 'individual', product: 'loan', valid_from: '2022-06-11', kkdf_bp: 1500, bsmv_bp: 1000, verified: true,
        note: 'Tüketici kredisi, 11.06.2022–06.07.2023 kullandırılan: BSMV %10 (CK 5729, RG 11.06.2022/31863).',
    },
    {
        profile: 'individual', product: 'loan', valid_from: '1900-01-01', kkdf_bp: 1500, bsmv_bp: 500, verified: true,
        note: 'Tüketici kredisi, 11.06.2022 öncesi: BSMV genel oran %5 (98/11591 1/1-h).',
    },
    {
        profile: 'individual', product: 'card', valid_from: '2023-07-07', kkdf_bp: 1500, bsmv_bp: 1500, verified: false,
        note: 'Kredi kartı, tahakkuk tarihine göre. KKDF %15 resmi (GİB özelgesi). BSMV: (ğ) bendinin kartı kapsadığı resmi metinden belirlenemedi; %15 varsayıldı, %5 olabilir.',
    },
    {
        profile: 'individual', product: 'card', valid_from: '2022-06-11', kkdf_bp: 1500, bsmv_bp: 1000, verified: false,
        note: 'Kredi kartı, varsayım: tüketici kredisi BSMV geçişiyle aynı. Doğrulanmadı.',
    },
    {
        profile: 'individual', product: 'card', valid_from: '1900-01-01', kkdf_bp: 1500, bsmv_bp: 500, verified: false,
        note: 'Kredi kartı, 11.06.2022 öncesi: BSMV %5 varsayıldı.',
    },
    {
        profile: 'individual', product: 'overdraft', valid_from: '2023-07-07', kkdf_bp: 1500, bsmv_bp: 1500, verified: false,
        note: 'KMH, tahakkuk tarihine göre (karar 14.11.2026). KKDF %15 tüketici kredisi tanımından çıkarım; BSMV kart ile aynı belirsizlik, %15 varsayıldı.',
    },
    {
        profile: 'individual', product: 'overdraft', valid_from: '2022-06-11', kkdf_bp: 1500, bsmv_bp: 1000, verified: false,
        note: 'KMH, varsayım: tüketici kredisi BSMV geçişiyle aynı. Doğrulanmadı.',
    },
    {
        profile: 'individual', product: 'overdraft', valid_from: '1900-01-01', kkdf_bp: 1500, bsmv_bp: 500, verified: false,
        note: 'KMH, 11.06.2022 öncesi: BSMV %5 varsayıldı.',
    },
    {
        profile: 'commercial', product: null, valid_from: '1900-01-01', kkdf_bp: 0, bsmv_bp: 500, verified: true,
        note: 'Ticari TL: BSMV %5 (98/11591 1/1-h, diğer banka muameleleri); KKDF %0 (2004/7633; 19.07.2025 sonrası CK 10094, RG 18.07.2025/32959). Döviz/altın KKDF %1 V1 kapsamı dışında.',
    },
];
const MIN_RATE_ROWS = [
    {
        valid_from: '2020-03-30', threshold: 0, low_bp: 2000, high_bp: 2000,
        note: 'BDDK 8975: tüm kartlarda %20 (eşik yok; threshold 0 ve iki oran aynı).',
    },
    { valid_from: '2022-06-09', threshold: 2500000, low_bp: 2000, high_bp: 4000, note: 'BDDK 10222: limit > 25.000 TL %40.' },
    { valid_from: '2024-09-26', threshold: 5000000, low_bp: 2000, high_bp: 4000, note: 'BDDK 10970.' },
    {
        valid_from: '2026-10-01', threshold: 10000000, low_bp: 2000, high_bp: 4000,
        note: 'BDDK 11581 (01.10.2026): limit 100.000 TL ve altı %20, üstü %40; her kart kendi limitine göre. 2026-11-14 araştırması doğruladı; yürürlük tarihi ve limitin ölçüldüğü tarih (ekstre tarihi varsayıldı) karar metninden doğrulanamadı.',
    },
];
export const TR_RULES = deepFreeze({
    id: 'tr',
    version: 1,
    note: 'Türkiye kural paketi: her satır resmi kaynağı ve kontrol tarihiyle girildi. verified=false olan satırlar resmi metinden ' +
        'doğrulanamadı; bu satırları kullanan hesaplar vergi oranının doğrulanmadığını belirten bir işaret taşır.',
    assumptions: [
        'Asgari ödeme kararları hangi ekstreden itibaren uygulanacağını belirtmiyor; karar tarihi valid_from kabul edildi ve ekstrenin kesim tarihiyle karşılaştırılır.',
        "28.03.2020 öncesi asgari ödeme kuralları (yeni kartın ilk yılında %40 dahil) pakette yok; bu tarihten önce kesilen ekstre için kurallardan asgari türetilmez.",
        'Kart ve KMH faizindeki BSMV oranı resmi metinden belirlenemedi; bir bankanın güncel tarifesiyle doğrulanana kadar %15 varsayıldı (verified=false).',
        "2025–2027 resmi tatilleri tatil otoritesinin tablolarına ve Ulusal Bayram ve Genel Tatiller Hakkında Kanun'a göredir; idari izin günleri (köprü) resmi tatil değildir, bankalar açıktır ve pakette yer almaz.",
        "Tatil verisi 2027-12-31'e kadar; 2028 verisi Ekim 2027'de eklenmeli.",
    ],
    holidays_until: '2027-12-31',
    weekend: [0, 6],
    holidays,
    interest_tax: TAX_ROWS.map((row) => ({ ...row, source: TAX_SOURCE, checked: CHECKED })),
    card_min_rate: MIN_RATE_ROWS.map((row) => ({ ...row, source: MIN_RATE_SOURCE, checked: CHECKED })),
    heavy_month_threshold_x100: 125,
    fx_stale_days: 7,
    gram_per_troy_ounce_x10000: 311035,
    sources: { holidays_law: HOLIDAYS_LAW },
});
// The package is shared by every computation; freezing it keeps one caller from changing it for all.
function deepFreeze(value) {
    if (value && typeof value === 'object' && !Object.isFrozen(value)) {
        Object.freeze(value);
        for (const v of Object.values(value))
            deepFreeze(v);
    }
    return value;
}
