import { useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import type { OverviewCardRow } from '../../engine';
import { Amount, CardFace, labelFace, UsageMeter } from '../kit';

const STRIP = 30;

function Figures({ c }: { c: OverviewCardRow }) {
  const { open } = useApp();
  const { yetkiOf } = useSharing();
  if (c.overdue) return <span className="durum-cip gecikti">Gecikti</span>;
  if (!c.inactive && c.waiting && yetkiOf(c.ref).duzenle)
    return (
      <button type="button" className="dugme ekstre kucuk" onClick={() => open({ type: 'statement', ref: c.ref })}>
        Yeni ekstre?
      </button>
    );
  if (c.supplementary) return <p className="soluk">Ek kart; harcamalar ana kartın ekstresinde</p>;
  const percent = c.used === null ? null : Math.round(c.used * 100);
  return (
    <div className="deste-rakamlari">
      <div>
        <small className="soluk">Dönem borcu</small>
        <b className={`tutar${/\d/.test(c.amount) ? '' : ' eksik'}`}>
          <Amount text={c.amount} />
        </b>
      </div>
      <div>
        <small className="soluk">Kullanılabilir limit</small>
        <b className="tutar">
          {c.over ? <Amount text={`−${c.over}`} /> : c.available ? <Amount text={c.available} /> : c.limitMissing ? 'Limit eksik' : '—'}
        </b>
      </div>
      {percent !== null && (
        <div className={`deste-metre${percent >= 100 ? ' dolu' : percent >= 80 ? ' yuksek' : ''}`}>
          <UsageMeter used={c.used as number} label={`Doluluk %${percent}`} />
        </div>
      )}
      <dl className="kucuk-rakamlar">
        <div>
          <dt>Son ödeme</dt>
          <dd>{c.due ?? '—'}</dd>
        </div>
        <div>
          <dt>Asgari</dt>
          <dd>{c.minimum ? <Amount text={c.minimum} /> : '—'}</dd>
        </div>
        <div>
          <dt>Doluluk</dt>
          <dd>{percent === null ? '—' : `%${percent}`}</dd>
        </div>
      </dl>
    </div>
  );
}

/** One owner's cards: one in front, the others as strips behind it. */
export function OwnerDeck({ owner, cards }: { owner: string; cards: OverviewCardRow[] }) {
  const { open } = useApp();
  const [front, setFront] = useState(cards[0].ref);
  const shown = cards.find((c) => c.ref === front) ?? cards[0];
  const behind = cards.filter((c) => c !== shown);
  const face = labelFace(shown.label, shown.name);
  return (
    <section className="sahip-destesi" aria-label={`${owner} kartları`}>
      <header className="alt-baslik">
        <h3>{owner}</h3>
        <span className="soluk">{`${cards.length} kart`}</span>
      </header>
      <div className="deste-govde">
        <div className="deste-yigin">
          {behind.length > 0 && (
            <ul className="deste-seritleri" style={{ height: behind.length * STRIP }}>
              {behind.map((c) => {
                const f = labelFace(c.label, c.name);
                return (
                  <li key={c.ref}>
                    <button
                      type="button"
                      className="deste-serit"
                      style={{ background: c.gradient ?? 'var(--sir-patlican)' }}
                      aria-label={`${c.name} kartını öne al`}
                      onClick={() => setFront(c.ref)}
                    >
                      <span className="deste-serit-kimlik">
                        <span className="deste-serit-banka">{f.program ? `${f.bank} · ${f.program}` : f.bank}</span>
                        <span className="deste-serit-no">{f.last4 ? `•••• ${f.last4}` : '····'}</span>
                      </span>
                      <span>{c.inactive ? 'Pasif' : `Son ödeme ${c.due ?? '—'}`}</span>
                    </button>
                  </li>
                );
              })}
            </ul>
          )}
          <button
            type="button"
            className="yuz-dugmesi"
            aria-label={`${shown.name} ayrıntısı`}
            onClick={() => open({ type: 'detail', ref: shown.ref })}
          >
            <CardFace {...face} name={shown.name} owner={shown.owner} gradient={shown.gradient ?? 'var(--sir-patlican)'} inactive={shown.inactive} />
          </button>
        </div>
        <Figures c={shown} />
      </div>
    </section>
  );
}
