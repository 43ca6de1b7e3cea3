// The interface's own error type for host commands. The host's message is never shown:
// every code maps to the interface's text, which names the product as the window does.

export const VAULT_ERROR_TEXTS = {
  not_initialized: 'Veri dosyası henüz kurulmamış.',
  already_exists: 'Bu bilgisayarda zaten bir Pelundo veri dosyası var.',
  locked: 'Veri kilitli. Uygulamayı yeniden aç.',
  keys_corrupt:
    'Anahtar dosyası okunamadı. Verine dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsin.',
  keys_missing:
    'Anahtar dosyası bulunamadı. Verine dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsin.',
  db_plaintext: 'Veri dosyası şifreli değil; güvenlik için açılmadı. Destekle iletişime geç.',
  no_sqlcipher: 'Şifreleme bileşeni eksik; güvenlik için veri açılmadı. Uygulamayı yeniden kur.',
  db_key_wrong: 'Veri dosyası bu anahtarla açılmadı.',
  db_missing:
    'Veri dosyası bulunamadı. Bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsin.',
  db_too_new: 'Veri dosyası daha yeni bir Pelundo sürümüyle kaydedilmiş. Uygulamayı güncelle.',
  db: 'Veri dosyası okunurken ya da yazılırken hata oluştu.',
  device_key_failed: 'Bu Linux oturumunun anahtarlığı veriyi açamadı. Kurtarma anahtarıyla açabilirsin.',
  unsupported_platform: 'Bu işletim sisteminde güvenli anahtar deposu henüz desteklenmiyor.',
  recovery_key_invalid: 'Kurtarma anahtarı 24 karakter olmalı ve yalnız harf ve rakam içermeli.',
  recovery_key_wrong: 'Kurtarma anahtarı bu veriyi açmıyor.',
  backup_corrupt: 'Yedek dosyası bozuk ya da bir Pelundo yedeği değil.',
  backup_version: 'Bu yedek daha yeni bir Pelundo sürümüyle alınmış. Uygulamayı güncelle.',
  backup_needs_recovery_key: 'Bu yedek başka bir hesaba ait; açmak için kurtarma anahtarı gerekir.',
  io: 'Dosya okunamadı ya da yazılamadı.',
  payments_delete_forbidden: 'Ödeme kayıtları silinemez; düzeltme için ters kayıt gir.',
  invalid_input: 'Kayıt biçimi geçersiz.',
  crypto: 'Şifreleme işlemi tamamlanamadı.',
  payments_modify_forbidden:
    'Kaydedilmiş bir ödeme değiştirilemez; düzeltme için ters kayıt gir.',
  in_use: 'Pelundo başka bir pencerede açık. O pencereyi kullan ya da kapatıp yeniden dene.',
  recovery_key_hidden:
    "Kurtarma anahtarı güvenlik için bir daha gösterilmez. Kaybettiysen Ayarlar'dan yenile.",
  path_not_allowed:
    'Bu konum kullanılamaz. Bilgisayarındaki bir klasörü ve .tsb uzantılı bir dosyayı seç.',
  unknown: 'Beklenmeyen bir hata oluştu.',
} as const;

export type VaultErrorCode = keyof typeof VAULT_ERROR_TEXTS;

function isKnownCode(code: unknown): code is VaultErrorCode {
  return typeof code === 'string' && Object.hasOwn(VAULT_ERROR_TEXTS, code);
}

export function vaultErrorText(code: VaultErrorCode): string {
  return VAULT_ERROR_TEXTS[code];
}

export class VaultError extends Error {
  readonly code: VaultErrorCode;

  constructor(code: VaultErrorCode) {
    super(vaultErrorText(code));
    this.name = 'VaultError';
    this.code = code;
  }
}

// Anything a rejected command call can carry: the host's error object, the framework's
// plain-text argument or not-found error, or an exception thrown on the way.
export function toVaultError(value: unknown): VaultError {
  if (value instanceof VaultError) return value;
  if (typeof value === 'object' && value !== null && 'code' in value) {
    const code = (value as { code: unknown }).code;
    return new VaultError(isKnownCode(code) ? code : 'unknown');
  }
  return new VaultError('unknown');
}
