import { useLayoutEffect, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import type { OverviewCardRow } from '../../engine';
import { CardFace, labelFace, Panel, withoutMarker } from '../kit';

const FACE = 220;
const GAP = 16;

/** How many faces fit a row of this width. */
export const columnsFor = (width: number) => Math.max(1, Math.floor((width + GAP) / (FACE + GAP)));

function caption(c: OverviewCardRow): { text: string; late?: boolean } {
  if (c.overdue) return { text: 'Gecikti', late: true };
  if (c.due) return { text: `Son ${c.due}` };
  if (c.waiting) return { text: 'Ekstre bekleniyor' };
  return { text: 'Dönem borcu' };
}

export function CardRow({ cards }: { cards: OverviewCardRow[] }) {
  const { open, setSekme } = useApp();
  const row = useRef<HTMLUListElement>(null);
  const [columns, setColumns] = useState(1);

  useLayoutEffect(() => {
    const el = row.current;
    if (!el) return;
    setColumns(columnsFor(el.clientWidth));
    if (typeof ResizeObserver === 'undefined') return;
    const watch = new ResizeObserver(([entry]) => setColumns(columnsFor(entry.contentRect.width)));
    watch.observe(el);
    return () => watch.disconnect();
  }, []);

  const all = columns >= cards.length;
  return (
    <Panel
      title={`Kartlar · ${cards.length}`}
      className="kart-satiri"
      actions={
        <button type="button" className="bag" onClick={() => setSekme('kartlar')}>
          {all ? 'Tümü ›' : `Tümü (${cards.length}) ›`}
        </button>
      }
    >
      <ul
        ref={row}
        className="kart-sirasi"
        style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}
      >
        {cards.slice(0, columns).map((c) => {
          const cap = caption(c);
          return (
            <li key={c.ref}>
              <button
                type="button"
                className="yuz-dugmesi"
                aria-label={`${c.name}, ${cap.text}, ${c.amount}`}
                onClick={() => open({ type: 'detail', ref: c.ref })}
              >
                <CardFace
                  {...labelFace(c.label, c.name)}
                  name={c.name}
                  owner={c.owner}
                  gradient={c.gradient ?? 'var(--sir-patlican)'}
                  inactive={c.inactive}
                />
                <span className="yuz-alti">
                  <span className={cap.late ? 'durum-cip gecikti' : 'soluk'}>{cap.text}</span>
                  <span className="tutar">{withoutMarker(c.amount).text}</span>
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </Panel>
  );
}
