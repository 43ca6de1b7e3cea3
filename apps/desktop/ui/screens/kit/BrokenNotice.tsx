import { useApp } from '../../app/state';
import { displayName } from '../../engine';

/** The records the engine cannot compute, each named with its error and opening its drawer. */
export function BrokenNotice() {
  const { bozuk, data, open } = useApp();
  if (bozuk.length === 0) return null;
  return (
    <section className="panel bozuk-kayitlar" aria-label="Hesaplanamayan kayıtlar">
      <h2>Hesaplanamayan kayıtlar</h2>
      <p className="soluk">Bunlar toplamlara ve listelere girmiyor; açıp düzelt ya da sil.</p>
      <ul>
        {bozuk.map((b) => (
          <li key={b.id}>
            <button
              type="button"
              className="bag"
              onClick={() => open({ type: 'detail', ref: b.id })}
            >
              {displayName(data, b.id)}
            </button>
            <span className="soluk">{` · ${b.message}`}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
