import { useApp } from '../../app/state';
import { withCase, type CutDayGroup } from '../../engine';
import { Icon } from '../kit';
import { NetworkMark } from './NetworkMark';

/** The main cards by statement day; the cards with the longest wait are highlighted. */
export function CutTable({ groups }: { groups: CutDayGroup[] }) {
  const { open } = useApp();
  return (
    <div className="kesim-tablosu-kabi">
      <table className="kesim-tablosu">
        <thead>
          <tr>
            <th scope="col">Banka / profil</th>
            <th scope="col">Kesim</th>
            <th scope="col">Son ödeme</th>
            <th scope="col">Vade</th>
            <th scope="col" className="sag">
              Limit / borç
            </th>
            <th scope="col" aria-label="Ayrıntı" />
          </tr>
        </thead>
        {groups.map((g) => (
          <tbody key={g.id}>
            <tr className="grup-satiri">
              <th scope="rowgroup" colSpan={6}>{`${g.title} · ${g.rows.length} kart`}</th>
            </tr>
            {g.rows.map((r) => {
              const sub =
                `${r.name} · ${r.owner}` + (r.last4 ? ` · ••${r.last4}` : '') + (r.inactive ? ' · pasif' : '');
              return (
                <tr
                  key={r.ref}
                  className={`${r.best ? 'en-iyi' : ''}${r.inactive ? ' soluk-satir' : ''}`}
                  data-best={r.best || undefined}
                  onClick={() => open({ type: 'detail', ref: r.ref })}
                >
                  <td>
                    <span className="kesim-kart">
                      <span className="renk-nokta" style={{ background: r.gradient }} />
                      <span className="satir-metin">
                        <span className="satir-ad">{r.program ? `${r.bank} · ${r.program}` : r.bank}</span>
                        <small>{sub}</small>
                      </span>
                      {r.network && <NetworkMark network={r.network} height={10} />}
                    </span>
                  </td>
                  <td>{r.day === null ? '—' : `Ayın ${withCase(r.day, 'possessive')}`}</td>
                  <td>{r.due ?? '—'}</td>
                  <td className="vade-hucre">{r.days === null ? '—' : `${r.days} gün`}</td>
                  <td className="sag">
                    <span className="tutar">{r.limit}</span>
                    <small className="soluk tutar">{r.debt}</small>
                  </td>
                  <td>
                    <button
                      type="button"
                      className="kesim-ayrinti"
                      aria-label={`${r.name} ayrıntısı`}
                      onClick={(e) => {
                        e.stopPropagation();
                        open({ type: 'detail', ref: r.ref });
                      }}
                    >
                      <Icon name="chevron" size={16} />
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        ))}
      </table>
      <p className="soluk not">Vade: bugün harcarsan son ödemeye kalan gün. En uzun vade yeşil.</p>
    </div>
  );
}
