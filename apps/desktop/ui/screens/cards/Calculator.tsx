import { useApp } from '../../app/state';
import { largest, type AdvisorOptionRow, type AppData } from '../../engine';
import { Amount, CardFace, Panel } from '../kit';
import { AdvisorFields } from './AdvisorFields';
import { Timeline } from './Timeline';
import { useAdvisor } from './useAdvisor';


const bankLine = (o: { bank: string; program: string | null }) =>
  o.program ? `${o.bank} · ${o.program}` : o.bank;

/** "Vade bul": which card pays a purchase of this amount latest. */
export function Calculator({ data }: { data: AppData }) {
  const { open } = useApp();
  const { fields, amount, model } = useAdvisor(data);
  const { options, excluded } = model;
  const scale = largest(options.map((o) => o.days), 45);
  const detail = (o: AdvisorOptionRow) => open({ type: 'detail', ref: o.ref });
  return (
    <section id="hesaplayici" className="panel vade-bul" aria-labelledby="hesaplayici-baslik">
      <header className="panel-baslik">
        <h2 id="hesaplayici-baslik">Vade bul</h2>
      </header>
      <p className="soluk">Bu tutarı hangi kartla harcarsan en geç ödersin?</p>
      <AdvisorFields f={fields} owners={model.owners} />
      {options.length === 0 ? (
        <p className="vade-bos" role="status">
          {model.cardCount === 0 ? 'Bu süzgeçte kart yok.' : 'Bu tutar için limiti yeten kart yok.'}
        </p>
      ) : (
        <ol className="vade-secenekleri" aria-label="En uzun vadeli kartlar">
          {options.slice(0, 3).map((o, i) => (
            <li key={o.ref}>
              <button type="button" className={`vade-secenek${i === 0 ? ' en-iyi' : ''}`} onClick={() => detail(o)}>
                <span className="vade-sira">{i === 0 ? 'En uzun vade' : `${i + 1}. seçenek`}</span>
                <CardFace
                  bank={o.bank}
                  program={o.program}
                  last4={o.last4}
                  name={o.name}
                  owner={o.owner}
                  network={o.network}
                  gradient={o.gradient}
                />
                <span className="vade-gun">
                  <b>{o.days}</b> gün
                </span>
                <Timeline cut={o.cut} days={o.days} scale={scale} best={i === 0} gradient={o.gradient} />
                <span className="vade-tarihler">
                  <span>
                    <small>Kesim</small> {o.statement}
                  </span>
                  <span>
                    <small>Son ödeme</small> {o.due}
                  </span>
                </span>
                <span className="vade-limit">
                  Kullanılabilir <Amount text={o.available} />
                  {amount !== null && (
                    <>
                      {' → '}
                      <Amount text={o.after} />
                    </>
                  )}
                </span>
              </button>
            </li>
          ))}
        </ol>
      )}
      {options.length > 3 && (
        <Panel title="Diğer uygun kartlar" className="ic-panel">
          <ul className="satirlar">
            {options.slice(3).map((o) => (
              <li key={o.ref}>
                <button type="button" className="satir" onClick={() => detail(o)}>
                  <span className="renk-nokta" style={{ background: o.gradient }} />
                  <span className="satir-metin">
                    <span className="satir-ad">{bankLine(o)}</span>
                    <small>{`${o.name} · son ödeme ${o.due}`}</small>
                  </span>
                  <Timeline cut={o.cut} days={o.days} scale={scale} gradient={o.gradient} />
                  <Amount text={o.available} className="tutar" />
                  <span className="vade-gun kucuk">{`${o.days} gün`}</span>
                </button>
              </li>
            ))}
          </ul>
        </Panel>
      )}
      {excluded.length > 0 && (
        <Panel title="Hesaba girmeyen kartlar" className="ic-panel">
          <ul className="disarida">
            {excluded.map((e) => (
              <li key={e.ref}>
                <span>{e.name}</span>
                <span className="soluk">{e.reason}</span>
              </li>
            ))}
          </ul>
        </Panel>
      )}
      <p className="soluk not">
        Kesim günü yapılan harcama o kesime sayılır. Banka işlemi ertesi güne atarsa vade daha uzun olur. Kullanılabilir limit ekstreye dayanıyorsa tahminidir.
      </p>
    </section>
  );
}
