import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  amountText,
  relativeDaysText,
  shortDateText,
  totals,
  totalsPart,
  totalsText,
  upcomingDays,
  type CalendarRow,
} from '../../engine';

import { Amount, Empty, Icon, KindIcon, Panel } from '../kit';

const FIRST = 6;

function tagOf(row: CalendarRow, today: string): { text: string; tone: string } {
  if (row.amount === null) return { text: 'eksik', tone: 'uyari' };
  if (row.amountStatus !== 'exact') return { text: 'tahmini', tone: 'notr' };
  return { text: relativeDaysText(today, row.date!), tone: 'bilgi' };
}

export function UpcomingPanel() {
  const { aktif, ctx, open, setSekme } = useApp();
  const { yetkiOf } = useSharing();
  const [all, setAll] = useState(false);
  const rows = useMemo(
    () =>
      upcomingDays(aktif, ctx, 6)
        .days.flatMap((d) => d.rows)
        .filter((r) => r.date && r.durum !== 'paid' && r.durum !== 'overdue' && !r.reflectedOn),
    [aktif, ctx],
  );
  const total = useMemo(() => totals(rows.map(totalsPart)), [rows]);
  const shown = all ? rows : rows.slice(0, FIRST);

  return (
    <Panel
      title="Yaklaşan ödemeler"
      className="yaklasan"
      actions={
        <button type="button" className="bag" onClick={() => setSekme('takvim')}>
          Takvimde gör ›
        </button>
      }
    >
      {rows.length === 0 ? (
        <Empty text="Bu hafta ödeme yok" />
      ) : (
        <>
          <div className="alt-baslik">
            <h3>Bu hafta</h3>
            <Amount className="tutar" text={totalsText(total)} />
          </div>
          <ul className="satirlar">
            {shown.map((r) => {
              const tag = tagOf(r, ctx.today);
              const yetki = yetkiOf(r.ref);
              const statement = r.kind === 'card' && r.amount === null && yetki.duzenle;
              const pay = !statement && r.item_ref && yetki.ode;
              return (
                <li key={r.key}>
                  <button
                    type="button"
                    className="satir"
                    onClick={() => open({ type: 'detail', ref: r.ref })}
                  >
                    <KindIcon kind={r.kind} label={r.label} name={r.name} />
                    <span className="satir-metin">
                      <span className="satir-ad">{r.name}</span>
                      <small>{`${r.typeLabel} · ${shortDateText(r.date!)}`}</small>
                    </span>
                    <Amount className="tutar" text={amountText(r.amount, r.amountStatus)} />
                    <span className={`etiket ${tag.tone}`}>{tag.text}</span>
                  </button>
                  {statement && (
                    <button
                      type="button"
                      className="dugme kucuk ekstre"
                      onClick={() => open({ type: 'statement', ref: r.ref })}
                    >
                      Ekstre gir
                    </button>
                  )}
                  {pay && (
                    <button
                      type="button"
                      className="dugme kucuk odendi"
                      onClick={() => open({ type: 'pay', item_ref: r.item_ref })}
                    >
                      Ödendi
                    </button>
                  )}
                </li>
              );
            })}
          </ul>
          {rows.length > FIRST && (
            <button
              type="button"
              className="bag daha"
              aria-expanded={all}
              onClick={() => setAll((v) => !v)}
            >
              {all ? 'Daha az göster' : `${rows.length - FIRST} ödeme daha`}
              <Icon name="chevron" size={14} />
            </button>
          )}
        </>
      )}
    </Panel>
  );
}
