import { useState } from 'react';
import type { LoadFailure } from '../../app/state';
import {
  type CommandCall,
  hostCommand,
  openWithRecoveryKey,
  toVaultError,
  type VaultErrorCode,
} from '../../app/host';
import { KEY_LENGTH, KeyField, keySymbols } from './KeyField';
import { RestoreKey } from './RestoreKey';
import { useRestore } from './useRestore';
import './recovery.css';

// Load failures the user can get past with the recovery key or a backup.
const WAY_OUT: ReadonlySet<VaultErrorCode> = new Set([
  'device_key_failed',
  'keys_missing',
  'keys_corrupt',
  'db_missing',
  'db_key_wrong',
]);

export const hasWayOut = (code: VaultErrorCode | null) => code !== null && WAY_OUT.has(code);

/** The load failure: its text, and the recovery panel under it when there is a way out. */
export function LoadFailureView({ failure }: { failure: LoadFailure }) {
  const text = <p className="yukleme-hatasi">{failure.text}</p>;
  if (!hasWayOut(failure.code)) return text;
  return (
    <main>
      {text}
      <RecoveryPanel onOpened={failure.reload} />
    </main>
  );
}

/** Under the load-failure text: open with the recovery key, or restore a backup; then load. */
export function RecoveryPanel({
  onOpened,
  call = hostCommand,
}: {
  onOpened(): void;
  call?: CommandCall;
}) {
  const [key, setKey] = useState('');
  const [keyError, setKeyError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const restore = useRestore(onOpened, call);

  const open = async () => {
    const typed = key;
    setKey('');
    setKeyError(null);
    setBusy(true);
    try {
      await openWithRecoveryKey(typed, call);
      onOpened();
    } catch (e) {
      setKeyError(toVaultError(e).message);
    } finally {
      setBusy(false);
    }
  };
  const working = busy || restore.busy;

  return (
    <section className="kurtarma" aria-labelledby="kurtarma-baslik">
      <h2 id="kurtarma-baslik">Verine yeniden ulaş</h2>
      <form
        className="kurtarma-yol"
        aria-label="Kurtarma anahtarıyla aç"
        onSubmit={(e) => {
          e.preventDefault();
          void open();
        }}
      >
        <p className="soluk">
          Kurulumda ya da Ayarlar'da kaydettiğin 24 karakterlik anahtarı yaz; tireleri yazman
          gerekmez. Açılınca bu bilgisayar anahtarı yeniden hatırlar.
        </p>
        <KeyField label="Kurtarma anahtarı" value={key} error={keyError} onChange={setKey} />
        <button type="submit" className="dugme" disabled={working || keySymbols(key) < KEY_LENGTH}>
          Kurtarma anahtarıyla aç
        </button>
      </form>
      <div className="kurtarma-yol" role="group" aria-label="Yedekten geri yükle">
        <p className="soluk">
          Bir .tsb yedek dosyası seç; içindeki kayıtlar geri gelir. Açılamayan dosyalar silinmez,
          veri klasöründe bir kenara taşınır.
        </p>
        {restore.needsKey ? (
          <RestoreKey restore={restore} />
        ) : (
          <>
            <button
              type="button"
              className="dugme"
              disabled={working}
              onClick={() =>
                void restore.choose().then((path) => {
                  if (path) void restore.restore(false, path);
                })
              }
            >
              Yedekten geri yükle
            </button>
            {restore.error && (
              <p className="hata" role="alert">
                {restore.error}
              </p>
            )}
          </>
        )}
      </div>
    </section>
  );
}
