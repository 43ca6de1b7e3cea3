import { useState } from 'react';
import { useApp } from '../../app/state';
import { DESKTOP_KIND, renewRecoveryKey } from '../../app/host';
import type { AnyIconName } from '../kit';
import { RestoreKey } from '../recovery/RestoreKey';
import { useRestore } from '../recovery/useRestore';
import '../recovery/recovery.css';
import { RowIcon } from './RowIcon';
import { backupToDocuments, confirmRecoveryKeySaved, errorTextForm, revealKey } from './hostFiles';

const REFUSED =
  'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Kaybettiysen yukarıdaki «Yeni anahtar üret» ile yenisini üretebilirsin.';
const SAVED = 'Kurtarma anahtarı saklandı olarak işaretlendi.';
const RENEWED =
  'Yeni kurtarma anahtarı üretildi. Eski yedekler eski anahtarla açılmaya devam eder.';
const RENEWED_NO_BACKUP = " Yeni anahtarla yedek alınamadı; Şifreli yedek'ten bir yedek al.";

type Panel = 'anahtar' | 'yedek' | 'geri' | null;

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
  icon: AnyIconName;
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
  const { store, ctx, yenidenYukle } = useApp();
  const [panel, setPanel] = useState<Panel>(null);
  const [key, setKey] = useState<string | null>(null);
  const [result, setResult] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const [sure, setSure] = useState<'yenile' | 'geri' | null>(null);
  const restore = useRestore((path) => {
    setResult(`Yedek geri yüklendi: ${path}`);
    void yenidenYukle();
  });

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
    setSure(null);
    restore.reset();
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
  const renew = async () => {
    setSure(null);
    setResult(null);
    setBusy(true);
    try {
      const renewed = await renewRecoveryKey();
      setKey(renewed.recoveryKey);
      setResult(renewed.backupSaved ? RENEWED : RENEWED + RENEWED_NO_BACKUP);
    } catch (e) {
      setResult(`Yeni anahtar üretilemedi: ${errorTextForm(e)}`);
    } finally {
      setBusy(false);
    }
  };
  const chooseBackup = async () => {
    setResult(null);
    if (await restore.choose()) setSure('geri');
  };
  const restoreChosen = () => {
    setSure(null);
    void restore.restore(false);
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
                Bunu bir kâğıda ya da parola yöneticine yaz. Kaydettim dediğinde bu cihazdan
                silinir.
              </p>
              <button type="button" className="dugme kucuk" onClick={() => void confirm()}>
                Kaydettim
              </button>
            </>
          )}
          <p className="soluk">
            Yeni anahtar üretince şimdiki anahtar bu veriyi artık açmaz. Daha önce alınmış yedekler
            ise eski anahtarla açılır; o yedekleri saklıyorsan eski anahtarı da sakla.
          </p>
          {sure === 'yenile' ? (
            <div role="alertdialog" aria-label="Yeni anahtar onayı" className="silme-onay">
              <p>Yeni kurtarma anahtarı üretilsin mi? Eski anahtar bu veriyi artık açmaz.</p>
              <div className="kurtarma-eylem">
                <button type="button" className="dugme ikincil kucuk" onClick={() => setSure(null)}>
                  Vazgeç
                </button>
                <button type="button" className="dugme kucuk" onClick={() => void renew()}>
                  Evet, üret
                </button>
              </div>
            </div>
          ) : (
            <button
              type="button"
              className="dugme ikincil kucuk"
              disabled={busy}
              onClick={() => setSure('yenile')}
            >
              Yeni anahtar üret
            </button>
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
            Bütün veri tek dosyada, şifreli olarak Belgeler klasörüne yazılır. Başka bilgisayarda
            kurtarma anahtarıyla açılır.
          </p>
          <button
            type="button"
            className="dugme kucuk"
            disabled={busy}
            onClick={() => void backup()}
          >
            Yedek al
          </button>
        </SecurityRow>
        <SecurityRow
          id="geri"
          icon="geri"
          color="#6366F1"
          title="Yedekten geri yükle"
          line="Bir .tsb dosyasındaki kayıtları geri getir"
          openPanel={panel}
          onToggle={(id) => void toggle(id)}
        >
          <p className="soluk">
            Yedekteki kayıtlar şimdikilerin yerine geçer. Şimdiki verin silinmez: geri yüklemeden
            önce bir kopyası veri klasöründeki yedekler klasörüne alınır.
          </p>
          {sure === 'geri' && restore.path !== null ? (
            <div role="alertdialog" aria-label="Geri yükleme onayı" className="silme-onay">
              <p className="secilen-dosya">{restore.path}</p>
              <p>
                Bu yedek geri yüklensin mi? Şimdiki kayıtlar bir kopya olarak yedekler klasöründe
                kalır.
              </p>
              <div className="kurtarma-eylem">
                <button
                  type="button"
                  className="dugme ikincil kucuk"
                  onClick={() => {
                    setSure(null);
                    restore.reset();
                  }}
                >
                  Vazgeç
                </button>
                <button type="button" className="dugme kucuk" onClick={restoreChosen}>
                  Geri yükle
                </button>
              </div>
            </div>
          ) : restore.needsKey ? (
            <RestoreKey restore={restore} />
          ) : (
            <>
              <button
                type="button"
                className="dugme kucuk"
                disabled={restore.busy}
                onClick={() => void chooseBackup()}
              >
                Yedek dosyası seç
              </button>
              {restore.error && (
                <p className="hata" role="alert">
                  {`Geri yüklenemedi: ${restore.error}`}
                </p>
              )}
            </>
          )}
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
