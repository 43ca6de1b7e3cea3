import { useApp } from '../../app/state';
import type { OverviewGroup } from '../../engine';
import { Amount, Icon, KindIcon, Panel } from '../kit';

export function GroupPanel({ group }: { group: OverviewGroup }) {
  const { aktif, open } = useApp();
  return (
    <Panel
      title={group.title}
      className="grup-paneli"
      actions={
        group.total && (
          <span className="grup-toplam">
            <Amount className="tutar" text={group.total} />
            {group.totalNote && <small className="soluk"> {group.totalNote}</small>}
          </span>
        )
      }
    >
      <ul className="satirlar">
        {group.rows.map((r) => (
          <li key={r.ref}>
            <button
              type="button"
              className={`satir${r.muted ? ' soluk-satir' : ''}`}
              onClick={() => open({ type: 'detail', ref: r.ref })}
            >
              <KindIcon kind={r.icon} label={aktif.labels[r.ref]} name={r.name} />
              <span className="satir-metin">
                <span className="satir-ad">{r.name}</span>
                <small>{r.sub}</small>
              </span>
              {r.tag && (
                <span className={r.late ? 'durum-cip gecikti' : 'etiket notr'}>{r.tag}</span>
              )}
              <span className="satir-tutar">
                <Amount className="tutar" text={r.amount} />
                {r.note && <small className="soluk">{r.note}</small>}
              </span>
              <Icon name="chevron" size={16} />
            </button>
          </li>
        ))}
      </ul>
    </Panel>
  );
}
