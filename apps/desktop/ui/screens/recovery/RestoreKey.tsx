import type { useRestore } from './useRestore';
import { KEY_LENGTH, KeyField, keySymbols } from './KeyField';

type Restore = ReturnType<typeof useRestore>;

/** The chosen backup and, when the host asks for it, the key that opens it. */
export function RestoreKey({ restore }: { restore: Restore }) {
  if (restore.path === null || !restore.needsKey) return null;
  return (
    <form
      className="kurtarma-adim"
      aria-label="Yedeğin kurtarma anahtarı"
      onSubmit={(e) => {
        e.preventDefault();
        void restore.restore(true);
      }}
    >
      <p className="secilen-dosya">{restore.path}</p>
      <p className="soluk">
        Bu yedek, alındığı gün geçerli olan kurtarma anahtarıyla açılır. O anahtarı yaz.
      </p>
      <KeyField
        label="Yedeğin kurtarma anahtarı"
        value={restore.key}
        error={restore.error}
        onChange={restore.setKey}
        autoFocus
      />
      <div className="kurtarma-eylem">
        <button type="button" className="dugme ikincil kucuk" onClick={restore.reset}>
          Vazgeç
        </button>
        <button
          type="submit"
          className="dugme kucuk"
          disabled={restore.busy || keySymbols(restore.key) < KEY_LENGTH}
        >
          Geri yükle
        </button>
      </div>
    </form>
  );
}
