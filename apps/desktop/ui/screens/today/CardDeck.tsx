import { useApp } from '../../app/state';
import { amountText, fullText, shortDateText, type TodayCard } from '../../engine';
import { Amount, CardFace } from '../kit';

const SHOWN = 4;

export function CardDeck({ cards }: { cards: TodayCard[] }) {
  const { open, setSekme } = useApp();
  if (cards.length === 0) return null;
  const deck = cards.slice(0, SHOWN);
  const first = deck[0];
  const compact = amountText(first.amount, first.amountStatus);
  const full =
    first.amount === null ? compact : fullText(first.amount, compact.endsWith('(yaklaşık)'));
  return (
    <section className="kart-destesi" aria-label="Kartlar">
      <ul className="deste" style={{ paddingTop: (deck.length - 1) * 26 }}>
        {deck.map((c, i) => (
          <li key={c.id} style={{ zIndex: SHOWN - i, ['--sira' as string]: i }}>
            <button
              type="button"
              className="deste-kart"
              aria-label={`${c.name}, ayrıntılar`}
              tabIndex={0}
              onClick={() => open({ type: 'detail', ref: c.id })}
            >
              <CardFace
                bank={c.bank}
                program={c.program}
                last4={c.last4}
                name={c.name}
                owner={c.owner}
                network={c.network}
                gradient={c.gradient}
                inactive={c.inactive}
                badge={i > 0 && c.waitingStatement ? 'Ekstre bekleniyor' : undefined}
              />
            </button>
          </li>
        ))}
      </ul>
      <div className="deste-alti">
        <b>{first.name}</b>
        <dl>
          <div>
            <dt>Dönem borcu</dt>
            <dd
              className="tutar"
              title={full !== compact ? full : undefined}
              tabIndex={full !== compact ? 0 : undefined}
            >
              <Amount text={compact} />
            </dd>
          </div>
          <div>
            <dt>Son ödeme</dt>
            <dd>{first.due ? shortDateText(first.due) : '—'}</dd>
          </div>
        </dl>
        {cards.length > SHOWN && (
          <button type="button" className="bag" onClick={() => setSekme('kartlar')}>
            {`Tüm kartlar (${cards.length}) ›`}
          </button>
        )}
      </div>
    </section>
  );
}
