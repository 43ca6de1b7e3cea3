import { useMemo } from 'react';
import { useApp } from '../../app/state';
import {
  effectiveCard,
  isSupplementary,
  nextStatementDate,
  recordGradient,
  relativeDaysText,
  shortDateText,
} from '../../engine';
import { Empty, Panel } from '../kit';

const SHOWN = 5;

export function CutsPanel() {
  const { aktif, ctx, open } = useApp();
  const cuts = useMemo(() => {
    const { portfolio, labels } = aktif;
    const list: { id: string; name: string; date: string; gradient: string | undefined }[] = [];
    for (const entry of portfolio.cards ?? []) {
      const account = entry.account;
      if (account.inactive || isSupplementary(account)) continue;
      const date = nextStatementDate(effectiveCard(portfolio, entry), ctx.today);
      if (!date) continue;
      const id = account.source_id;
      list.push({
        id,
        name: labels[id]?.name || id,
        date,
        gradient: recordGradient(labels[id], 'card'),
      });
    }
    return list.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0)).slice(0, SHOWN);
  }, [aktif, ctx]);

  return (
    <Panel title="Hesap kesimleri" className="kesimler">
      {cuts.length === 0 ? (
        <Empty text="Kesim günü olan kart yok" />
      ) : (
        <ul className="satirlar">
          {cuts.map((c) => (
            <li key={c.id}>
              <button
                type="button"
                className="satir"
                onClick={() => open({ type: 'detail', ref: c.id })}
              >
                <i className="renk-nokta" style={{ background: c.gradient }} aria-hidden="true" />
                <span className="satir-ad">{c.name}</span>
                <span className="soluk">{shortDateText(c.date)}</span>
                <span className="etiket bilgi">{relativeDaysText(ctx.today, c.date)}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </Panel>
  );
}
