import './suggestions.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { oneriler, type Oneri, type OneriHedef, type OneriTur } from '../../engine';
import { Icon, Panel, type MarkIconName } from '../kit';
import { readDismissed, readLater, writeDismissed, writeLater } from './hidden';

const SHOWN = 4;

const LOOK: Record<OneriTur, { colour: string; icon: MarkIconName }> = {
  dikkat: { colour: '#E5484D', icon: 'uyari' },
  soru: { colour: '#2F6FEB', icon: 'soru' },
  ipucu: { colour: '#E8890C', icon: 'ampul' },
  basari: { colour: '#0B8A44', icon: 'tamam' },
};

/** "Senin için": what needs an answer, each entry with the action that settles it. */
export function SuggestionsPanel() {
  const { aktif, ctx, open, setSekme, takvimdeAc } = useApp();
  const all = useMemo(() => oneriler(aktif, ctx), [aktif, ctx]);
  const [later, setLater] = useState(() => readLater(ctx.today));
  const [dismissed, setDismissed] = useState(readDismissed);
  const [everything, setEverything] = useState(false);
  const left = all.filter((o) => !later.includes(o.key) && !dismissed.includes(o.key));

  const go = (h: OneriHedef) => {
    if (h.tur === 'ekstre') open({ type: 'statement', ref: h.ref });
    else if (h.tur === 'ayrinti') open({ type: 'detail', ref: h.ref });
    else if (h.tur === 'odendi') open({ type: 'pay', item_ref: h.item_ref });
    else if (h.tur === 'duzenle')
      open(h.kind === 'card' ? { type: 'edit-card', ref: h.ref } : { type: 'edit', ref: h.ref, kind: h.kind });
    else if (h.tur === 'hesapla') setSekme('kartlar');
    else if (h.tur === 'takvim') takvimdeAc(h.gun);
    else setSekme('borclar');
  };
  const putOff = (o: Oneri) => {
    if (o.tur === 'dikkat' || o.tur === 'soru') {
      const keys = [...readLater(ctx.today).filter((k) => k !== o.key), ...later.filter((k) => k !== o.key), o.key];
      const unique = [...new Set(keys)];
      setLater(unique);
      writeLater(ctx.today, unique);
    } else {
      const keys = [...new Set([...readDismissed(), ...dismissed, o.key])];
      setDismissed(keys);
      writeDismissed(keys);
    }
  };

  if (left.length === 0)
    return (
      <Panel label="Senin için" className="oneriler">
        <div className="oneri-bos">
          <span className="oneri-simge" style={{ background: LOOK.basari.colour }}>
            <Icon name="tamam" size={18} />
          </span>
          <div>
            <h2>Her şey yolunda</h2>
            <p className="soluk">Cevap bekleyen soru ya da uyarı yok.</p>
          </div>
        </div>
      </Panel>
    );

  const shown = everything ? left : left.slice(0, SHOWN);
  return (
    <Panel
      label="Senin için"
      className="oneriler"
      title={
        <>
          Senin için <span className="oneri-sayi">{left.length}</span>
        </>
      }
    >
      <ul className="oneri-listesi">
        {shown.map((o) => {
          const look = LOOK[o.tur];
          const soft = o.tur === 'ipucu' || o.tur === 'basari';
          return (
            <li key={o.key} className={`oneri oneri-${o.tur}`}>
              <span className="oneri-simge" style={{ background: look.colour }}>
                <Icon name={look.icon} size={16} />
              </span>
              <div className="oneri-govde">
                <h3>{o.baslik}</h3>
                {o.kim && <small className="soluk">{o.kim}</small>}
                <p>{o.metin}</p>
                <div className="oneri-eylemler">
                  <button type="button" className="dugme kucuk" onClick={() => go(o.eylem.hedef)}>
                    {o.eylem.ad}
                  </button>
                  {o.ikinci && (
                    <button type="button" className="dugme ikincil kucuk" onClick={() => go(o.ikinci!.hedef)}>
                      {o.ikinci.ad}
                    </button>
                  )}
                  <button
                    type="button"
                    className="bag"
                    title={soft ? 'Bir daha gösterme' : 'Yarın yeniden sorar'}
                    onClick={() => putOff(o)}
                  >
                    {soft ? 'Kapat' : 'Sonra'}
                  </button>
                </div>
              </div>
            </li>
          );
        })}
      </ul>
      {left.length > SHOWN && (
        <button type="button" className="bag" aria-expanded={everything} onClick={() => setEverything((v) => !v)}>
          {everything ? 'Daha az' : `Tümünü gör (${left.length})`}
        </button>
      )}
    </Panel>
  );
}
