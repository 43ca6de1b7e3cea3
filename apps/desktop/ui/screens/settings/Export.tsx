import { useState } from 'react';
import { useApp } from '../../app/state';
import { DESKTOP_KIND, toVaultError } from '../../app/host';
import { RowIcon } from './RowIcon';

/** The data section's export row. */
export function ExportRow() {
  const { ham, ctx, store } = useApp();
  const [busy, setBusy] = useState(false);
  const [result, setResult] = useState<string | null>(null);
  const run = async () => {
    setBusy(true);
    setResult(null);
    try {
      const { exportAll } = await import('./exportAll');
      setResult(await exportAll(ham, ctx, store.kind === DESKTOP_KIND));
    } catch (e) {
      setResult(`Dışa aktarılamadı: ${String(toVaultError(e))}`);
    } finally {
      setBusy(false);
    }
  };
  return (
    <>
      <ul className="ayar-kutu">
        <li className="ayar-satir">
          <RowIcon name="download" color="#0EA5E9" />
          <span className="satir-metin">
            <span className="satir-ad">Dışa aktar</span>
            <small>Bütün kayıtlar Belgeler klasörüne Excel dosyası ve CSV olarak; arşiv ve çöp işaretli</small>
          </span>
          <button type="button" className="dugme ikincil kucuk" disabled={busy} onClick={() => void run()}>
            Dışa aktar
          </button>
        </li>
      </ul>
      {result && (
        <p role="status" className="ayar-sonuc">
          {result}
        </p>
      )}
    </>
  );
}
