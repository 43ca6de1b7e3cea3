// Every failure of the backend client, with the Turkish message shown to the user as is.
export class SunucuHatasi extends Error {
    durum;
    kod;
    constructor(durum, kod, mesaj) {
        super(mesaj);
        this.name = 'SunucuHatasi';
        this.durum = durum;
        this.kod = kod;
    }
}
export const OTURUM_YOK = 'Önce giriş yap.';
export const OTURUM_BITTI = 'Oturumun süresi doldu; yeniden giriş yap.';
export function oturumYok() {
    return new SunucuHatasi(401, 'oturum_yok', OTURUM_YOK);
}
function field(body, key) {
    return body !== null && typeof body === 'object' ? body[key] : undefined;
}
// String() would call a parsed object's own "toString" member, which JSON can make anything.
function asText(v) {
    return v !== null && typeof v === 'object' ? JSON.stringify(v) : String(v);
}
// The user-facing text for a failed answer with status `durum` and parsed body `govde`.
export function sunucuMesaji(durum, govde) {
    const ilk = ['msg', 'message', 'error_description', 'error']
        .map((k) => field(govde, k))
        .find((v) => v !== undefined && v !== null);
    const t = ilk === undefined ? '' : asText(ilk);
    if (durum === 429 || /rate limit/i.test(t))
        return 'Çok sık denendi; biraz bekleyip yeniden dene.';
    if (/otp/i.test(t) || /token[\s\S]*(expired|invalid)/i.test(t))
        return 'Kod yanlış ya da süresi dolmuş.';
    if (durum === 401 || durum === 403)
        return 'Bu işlem için yetkin yok.';
    if (durum === 0)
        return 'Sunucuya ulaşılamadı; internet bağlantını kontrol et.';
    return t !== '' ? t : `Sunucu hatası (${durum})`;
}
// The error for a non-2xx answer: the body's `code`, else the status, as its code.
export function sunucuHatasi(durum, govde) {
    const kod = field(govde, 'code');
    const kodMetni = kod === undefined || kod === null || kod === '' ? String(durum) : asText(kod);
    return new SunucuHatasi(durum, kodMetni, sunucuMesaji(durum, govde));
}
export function agHatasi() {
    return new SunucuHatasi(0, 'ag', sunucuMesaji(0, null));
}
