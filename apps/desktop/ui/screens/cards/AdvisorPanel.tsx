import './cards.css';
import { useApp } from '../../app/state';
import { Panel } from '../kit';
import { useShell } from '../shell/ShellContext';
import { AdvisorFields } from './AdvisorFields';
import { useAdvisor } from './useAdvisor';

const SHOWN = 4;

/** The Today screen's compact calculator. */
export function AdvisorPanel() {
  const { aktif, open } = useApp();
  const { vadeBul } = useShell();
  const { fields, amount, model } = useAdvisor(aktif);
  const { options } = model;
  const empty =
    model.cardCount === 0
      ? 'Kartlara limit ve kesim günü ekle'
      : amount !== null
        ? 'Bu tutara limiti yeten kart yok'
        : 'Uygun kart yok';
  return (
    <Panel title="Hangi kartla harcamalı?" className="danisman">
      <AdvisorFields f={fields} owners={model.owners} />
      <div aria-live="polite">
        {options.length === 0 ? (
          <p className="vade-bos">{empty}</p>
        ) : (
          <>
            <ul className="satirlar">
              {options.slice(0, SHOWN).map((o, i) => (
                <li key={o.ref} className={i === 0 ? 'en-iyi' : undefined}>
                  <button type="button" className="satir" onClick={() => open({ type: 'detail', ref: o.ref })}>
                    <span className="renk-nokta" style={{ background: o.gradient }} />
                    <span className="satir-metin">
                      <span className="satir-ad">{o.bank}</span>
                      <small>{`${o.name} · son ödeme ${o.due}`}</small>
                    </span>
                    <span className="vade-gun">
                      <b>{o.days}</b>
                      <small> gün</small>
                    </span>
                  </button>
                </li>
              ))}
            </ul>
            {options.length > SHOWN && (
              <button type="button" className="bag" onClick={vadeBul}>
                {`${options.length - SHOWN} kart daha; tamamı Vade bul'da`}
              </button>
            )}
          </>
        )}
      </div>
    </Panel>
  );
}
