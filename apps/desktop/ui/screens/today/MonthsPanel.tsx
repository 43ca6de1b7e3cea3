import { formatMoney, monthShortText, summaryText, type TodayModel } from '../../engine';
import { Panel } from '../kit';

export function MonthsPanel({ model }: { model: TodayModel }) {
  const largest = Math.max(1, ...model.chart.map((m) => m.minimum));
  return (
    <Panel title="Önümüzdeki 12 ay" className="aylar">
      <ul className="ay-cubuklari" aria-label="Önümüzdeki 12 ayın en az ödemesi">
        {model.chart.map((m) => {
          const name = monthShortText(`${m.month}-01`);
          const amount = summaryText(m.minimum, 'exact');
          return (
            <li key={m.month} className={m.heavy ? 'yogun' : undefined}>
              <div
                className="ay-cubuk"
                role="img"
                tabIndex={0}
                aria-label={`${name}: ${amount}${m.heavy ? ', yoğun ay' : ''}`}
                data-ipucu={`${name} · ${amount}`}
              >
                {m.heavy && (
                  <span className="yogun-etiket" aria-hidden="true">
                    {`Yoğun ay · ${formatMoney(m.minimum, { style: 'compact' })}`}
                  </span>
                )}
                <span
                  className="cubuk"
                  style={{ height: `${Math.max(4, (m.minimum / largest) * 100)}%` }}
                />
              </div>
              <span className="ay-adi" aria-hidden="true">
                {name}
              </span>
            </li>
          );
        })}
      </ul>
      {model.normalMonth !== null && (
        <p className="soluk">{`Normal bir ay ${formatMoney(model.normalMonth, { style: 'compact' })} · kart tutarları tahmini`}</p>
      )}
    </Panel>
  );
}
