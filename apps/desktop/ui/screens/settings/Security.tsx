import { useState } from 'react';
import { useApp } from '../../app/state';
import { DESKTOP_KIND } from '../../client/store';
import { RowIcon } from './RowIcon';
import { backupToDocuments, confirmRecoveryKeySaved, errorTextForm, revealKey } from './hostFiles';

const REFUSED =
  'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Yenisini üretmek yedekleri etkiler; ileride buradan yapılacak.';
const SAVED = 'Kurtarma anahtarı saklandı olarak işaretlendi.';

type Panel = 'anahtar' | 'yedek' | null;

function SecurityRow({
  id,
  icon,
  color,
  title,
  line,
  openPanel,
  onToggle,
  children,
}: {
  id: Exclude<Panel, null>;
  icon: 'key' | 'shield';
  color: string;
  title: string;
  line: string;
  openPanel: Panel;
  onToggle(id: Exclude<Panel, null>): void;
  children: React.ReactNode;
}) {
  const isOpen = openPanel === id;
  return (
    <li className="ayar-acilir">
      <div className="ayar-satir">
        <RowIcon name={icon} color={color} />
        <span className="satir-metin">
          <span className="satir-ad">{title}</span>
          <small>{line}</small>
        </span>
        <button
          type="button"
          className="dugme ikincil kucuk"
          aria-expanded={isOpen}
          aria-controls={`guvenlik-${id}`}
          aria-label={`${title}: ${isOpen ? 'Gizle' : 'Göster'}`}
          onClick={() => onToggle(id)}
        >
          {isOpen ? 'Gizle' : 'Göster'}
        </button>
      </div>
      {isOpen && (
        <div id={`guvenlik-${id}`} className="ayar-panel">
          {children}
        </div>
      )}
    </li>
  );
}

export function Security() {
  const { store, ctx } = useApp();
  const [panel, setPanel] = useState<Panel>(null);
  const [key, setKey] = useState<string | null>(null);
  const [result, setResult] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  if (store.kind !== DESKTOP_KIND) {
    return (
      <ul className="ayar-kutu">
        <li className="ayar-satir">
          <RowIcon name="key" color="#F59E0B" />
          <span className="satir-metin">
            <span className="satir-ad">Kurtarma anahtarı ve yedek</span>
            <small>Yalnız masaüstü uygulamasında; bu önizleme örnek veriyle açık</small>
          </span>
        </li>
      </ul>
    );
  }

  const toggle = async (id: Exclude<Panel, null>) => {
    setKey(null);
    if (panel === id) {
      setPanel(null);
      return;
    }
    setPanel(id);
    setResult(null);
    if (id === 'anahtar') {
      const text = await revealKey();
      if (text === null) setResult(REFUSED);
      else setKey(text);
    }
  };
  const confirm = async () => {
    try {
      await confirmRecoveryKeySaved();
      setKey(null);
      setResult(SAVED);
    } catch (e) {
      setResult(errorTextForm(e));
    }
  };
  const backup = async () => {
    setBusy(true);
    try {
      setResult(`Yedek alındı: ${await backupToDocuments(ctx.today)}`);
    } catch (e) {
      setResult(`Yedek alınamadı: ${errorTextForm(e)}`);
    } finally {
      setBusy(false);
    }
  };

  return (
    <>
      <ul className="ayar-kutu">
        <SecurityRow
          id="anahtar"
          icon="key"
          color="#F59E0B"
          title="Kurtarma anahtarı"
          line="Bilgisayar değişirse veriyi bununla açarsın"
          openPanel={panel}
          onToggle={(id) => void toggle(id)}
        >
          {key && (
            <>
              <p className="anahtar-metni">{key}</p>
              <p className="soluk">
                Bunu bir kâğıda ya da parola yöneticine yaz. Kaydettim dediğinde bu cihazdan silinir.
              </p>
              <button type="button" className="dugme kucuk" onClick={() => void confirm()}>
                Kaydettim
              </button>
            </>
          )}
        </SecurityRow>
        <SecurityRow
          id="yedek"
          icon="shield"
          color="#0B8A44"
          title="Şifreli yedek"
          line="Belgeler klasörüne .tsb dosyası; kurtarma anahtarıyla açılır"
          openPanel={panel}
          onToggle={(id) => void toggle(id)}
        >
          <p className="soluk">
            Bütün veri tek dosyada, şifreli olarak Belgeler klasörüne yazılır. Başka bilgisayarda kurtarma anahtarıyla açılır.
          </p>
          <button type="button" className="dugme kucuk" disabled={busy} onClick={() => void backup()}>
            Yedek al
          </button>
        </SecurityRow>
      </ul>
      {result && (
        <p role="status" className="ayar-sonuc">
          {result}
        </p>
      )}
    </>
  );
}
