const bank = (id, name, chip, color) => color ? { id, name, chip, color } : { id, name, chip };
/** In the order of the bank picker. */
export const BANKS = [
    bank('ziraat', 'Ziraat Bankası', 'Ziraat', '#E10514'),
    bank('isbank', 'İş Bankası', 'İş', '#013682'),
    bank('garanti', 'Garanti BBVA', 'Garanti', '#00843D'),
    bank('akbank', 'Akbank', 'Akbank', '#DC0005'),
    bank('yapikredi', 'Yapı Kredi', 'Yapı Kredi', '#004990'),
    bank('qnb', 'QNB', 'QNB', '#870052'),
    bank('halkbank', 'Halkbank', 'Halkbank', '#005697'),
    bank('vakifbank', 'VakıfBank', 'VakıfBank', '#FDB913'),
    bank('denizbank', 'DenizBank', 'DenizBank', '#00529A'),
    bank('teb', 'TEB', 'TEB', '#00953A'),
    bank('ing', 'ING', 'ING', '#FF6600'),
    bank('hsbc', 'HSBC', 'HSBC', '#DB0011'),
    bank('enpara', 'Enpara', 'Enpara', '#B44EA7'),
    bank('sekerbank', 'Şekerbank', 'Şekerbank', '#007A3D'),
    bank('fibabanka', 'Fibabanka', 'Fibabanka', '#84BD00'),
    bank('odeabank', 'Odeabank', 'Odeabank'),
    bank('anadolubank', 'Anadolubank', 'Anadolubank'),
    bank('alternatifbank', 'Alternatif Bank', 'Alternatif', '#9E0D49'),
    bank('burgan', 'Burgan Bank / ON', 'Burgan'),
    bank('icbc', 'ICBC Turkey', 'ICBC'),
    bank('fups', 'FUPS Bank', 'FUPS'),
    bank('ziraatdinamik', 'Ziraat Dinamik', 'Dinamik'),
    bank('kuveytturk', 'Kuveyt Türk', 'Kuveyt Türk', '#16A086'),
    bank('albaraka', 'Albaraka', 'Albaraka', '#E21836'),
    bank('turkiyefinans', 'Türkiye Finans', 'T. Finans', '#00436A'),
    bank('ziraatkatilim', 'Ziraat Katılım', 'Z. Katılım', '#EB1C23'),
    bank('vakifkatilim', 'Vakıf Katılım', 'V. Katılım', '#25477B'),
    bank('emlakkatilim', 'Emlak Katılım', 'E. Katılım', '#04519B'),
    bank('tom', 'TOM Bank', 'TOM'),
    bank('dunyakatilim', 'Dünya Katılım', 'D. Katılım'),
    bank('aktif', 'Aktif Bank', 'Aktif', '#DA291C'),
];
/** The banks the card form offers first. */
export const QUICK_BANKS = BANKS.slice(0, 8);
export const CARD_NETWORKS = [
    { id: 'visa', name: 'Visa' },
    { id: 'mastercard', name: 'Mastercard' },
    { id: 'troy', name: 'Troy' },
    { id: 'amex', name: 'Amex' },
];
export function networkName(id) {
    return CARD_NETWORKS.find((n) => n.id === id)?.name;
}
const programs = (ids, names) => ids.map((id) => [id, names]);
/** Card programmes by bank id; banks not listed issue none. */
export const CARD_PROGRAMS = new Map([
    ...programs(['ziraat'], ['Bankkart', 'Bankkart Başak']),
    ...programs(['ziraatdinamik', 'ziraatkatilim'], ['Bankkart']),
    ...programs(['halkbank'], ['Paraf', 'Parafly']),
    ...programs(['emlakkatilim', 'dunyakatilim'], ['Paraf']),
    ...programs(['vakifbank'], ['World', 'World Business']),
    ...programs(['vakifkatilim'], ['VKart']),
    ...programs(['isbank'], ['Maximum', 'Maximiles', 'Privia', 'Maximum Ticari']),
    ...programs(['garanti'], ['Bonus', 'Miles&Smiles', 'Shop&Fly', 'Money Bonus', 'American Express', 'Bonus Business']),
    ...programs(['akbank'], ['Axess', 'Wings', 'Free', 'Axess Business']),
    ...programs(['yapikredi'], ['World', 'Play', 'adios', 'Crystal', 'World Business']),
    ...programs(['qnb'], ['QNB Kart (CardFinans)']),
    ...programs(['denizbank', 'teb', 'ing', 'sekerbank', 'alternatifbank', 'icbc'], ['Bonus']),
    ...programs(['hsbc'], ['Advantage', 'Premier']),
    ...programs(['odeabank'], ['Axess']),
    ...programs(['anadolubank', 'albaraka'], ['World']),
    ...programs(['burgan'], ['Maximum', 'ON']),
    ...programs(['kuveytturk'], ['Sağlam Kart', 'Miles&Smiles']),
    ...programs(['turkiyefinans'], ['Happy', 'Bonus']),
    ...programs(['tom'], ['Hadi']),
    ...programs(['aktif'], ['Passo']),
]);
const BANK_INDEX = new Map(BANKS.map((b) => [b.id, b]));
export function bankById(id) {
    return id ? BANK_INDEX.get(id) : undefined;
}
export function programsOf(id) {
    return id ? CARD_PROGRAMS.get(id) : undefined;
}
const lower = (s) => s.toLocaleLowerCase('tr');
/** All banks for an empty query, else those whose name or chip contains it (Turkish casing). */
export function searchBanks(query) {
    const q = lower(query.trim());
    if (q === '')
        return [...BANKS];
    return BANKS.filter((b) => lower(b.name).includes(q) || lower(b.chip).includes(q));
}
export function bankChip(label, fallback) {
    return bankById(label?.bank_id)?.chip ?? (label?.bank || fallback);
}
/** The label fields that name a bank. */
export function bankLabelFields(b) {
    return b.color
        ? { bank_id: b.id, bank: b.name, color: b.color }
        : { bank_id: b.id, bank: b.name };
}
export function initialOf(name) {
    const first = Array.from((name ?? '').trim())[0];
    return first === undefined ? '?' : first.toLocaleUpperCase('tr');
}
