// The interface's own error type for host commands. The host's message is never shown:
// every code maps to the interface's text, which names the product as the window does.
export const VAULT_ERROR_TEXTS = {
    not_initialized: 'Veri dosyası henüz kurulmamış.',
    already_exists: 'Bu bilgisayarda zaten bir Pelundo veri dosyası var.',
    locked: 'Veri kilitli. Uygulamayı yeniden açın.',
    keys_corrupt: 'Anahtar dosyası okunamadı. Verinize dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz.',
    keys_missing: 'Anahtar dosyası bulunamadı. Verinize dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz.',
    db_plaintext: 'Veri dosyası şifreli değil; güvenlik için açılmadı. Destekle iletişime geçin.',
    no_sqlcipher: 'Şifreleme bileşeni eksik; güvenlik için veri açılmadı. Uygulamayı yeniden kurun.',
    db_key_wrong: 'Veri dosyası bu anahtarla açılmadı.',
    db_missing: 'Veri dosyası bulunamadı. Bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsiniz.',
    db_too_new: 'Veri dosyası daha yeni bir Pelundo sürümüyle kaydedilmiş. Uygulamayı güncelleyin.',
    db: 'Veri dosyası okunurken ya da yazılırken hata oluştu.',
    device_key_failed: 'Bu Linux oturumunun anahtarlığı veriyi açamadı. Kurtarma anahtarıyla açabilirsiniz.',
    unsupported_platform: 'Bu işletim sisteminde güvenli anahtar deposu henüz desteklenmiyor.',
    recovery_key_invalid: 'Kurtarma anahtarı 24 karakter olmalı ve yalnız harf ve rakam içermeli.',
    recovery_key_wrong: 'Kurtarma anahtarı bu veriyi açmıyor.',
    backup_corrupt: 'Yedek dosyası bozuk ya da bir Pelundo yedeği değil.',
    backup_version: 'Bu yedek daha yeni bir Pelundo sürümüyle alınmış. Uygulamayı güncelleyin.',
    backup_needs_recovery_key: 'Bu yedek başka bir hesaba ait; açmak için kurtarma anahtarı gerekir.',
    io: 'Dosya okunamadı ya da yazılamadı.',
    payments_delete_forbidden: 'Ödeme kayıtları silinemez; düzeltme için ters kayıt girin.',
    invalid_input: 'Kayıt biçimi geçersiz.',
    crypto: 'Şifreleme işlemi tamamlanamadı.',
    payments_modify_forbidden: 'Kaydedilmiş bir ödeme değiştirilemez; düzeltme için ters kayıt girin.',
    in_use: 'Pelundo başka bir pencerede açık. O pencereyi kullanın ya da kapatıp yeniden deneyin.',
    recovery_key_hidden: "Kurtarma anahtarı güvenlik için bir daha gösterilmez. Kaybettiyseniz Ayarlar'dan yenileyin.",
    path_not_allowed: 'Bu konum kullanılamaz. Bilgisayarınızdaki bir klasörü ve .tsb uzantılı bir dosyayı seçin.',
    unknown: 'Beklenmeyen bir hata oluştu.',
};
function isKnownCode(code) {
    return typeof code === 'string' && Object.hasOwn(VAULT_ERROR_TEXTS, code);
}
export function vaultErrorText(code) {
    return VAULT_ERROR_TEXTS[code];
}
export class VaultError extends Error {
    code;
    constructor(code) {
        super(vaultErrorText(code));
        this.name = 'VaultError';
        this.code = code;
    }
}
// Anything a rejected command call can carry: the host's error object, the framework's
// plain-text argument or not-found error, or an exception thrown on the way.
export function toVaultError(value) {
    if (value instanceof VaultError)
        return value;
    if (typeof value === 'object' && value !== null && 'code' in value) {
        const code = value.code;
        return new VaultError(isKnownCode(code) ? code : 'unknown');
    }
    return new VaultError('unknown');
}
