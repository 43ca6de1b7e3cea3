import { Check } from 'lucide-react';
import { useApp } from '../../app/state';
import { isSupplementary, type Portfolio } from '../../engine';
import { useSetup, writeSetup } from '../shell/setup';

export function firstSteps(p: Portfolio): { text: string; done: boolean }[] {
  const cards = p.cards ?? [];
  const main = cards.filter((c) => !c.account.inactive && !isSupplementary(c.account));
  const lacking = main.filter(
    (c) => !c.account.statements?.length && !c.account.balance_snapshots?.length,
  ).length;
  const others = [p.loans, p.obligations, p.personal_debts, p.overdrafts].some((l) => l?.length);
  return [
    { text: 'Kartlarını ekle', done: cards.length > 0 },
    {
      text:
        cards.length > 0 && lacking > 0
          ? `Son ekstreleri gir (${lacking} kart)`
          : 'Son ekstreleri gir',
      done: main.length > 0 && lacking === 0,
    },
    { text: 'Kredi ve düzenli ödemeler', done: others },
  ];
}

export function FirstSteps() {
  const { aktif, open } = useApp();
  const setup = useSetup();
  const steps = firstSteps(aktif.portfolio);
  const done = steps.filter((s) => s.done).length;
  if (setup.bitti || done === steps.length) return null;
  return (
    <section className="panel ilk-adimlar" aria-labelledby="ilk-adimlar-baslik">
      <div>
        <h2 id="ilk-adimlar-baslik">İlk adımlar</h2>
        <p className="soluk">{`${done} / 3 tamamlandı`}</p>
      </div>
      <ol>
        {steps.map((s) => (
          <li key={s.text} className={s.done ? 'tamam' : undefined}>
            <span className="adim-isaret" aria-hidden="true">
              {s.done && <Check size={14} strokeWidth={2.5} />}
            </span>
            <span>{s.text}</span>
            {s.done && <span className="gizli-etiket"> (tamamlandı)</span>}
          </li>
        ))}
      </ol>
      <div className="ilk-adimlar-eylem">
        <button type="button" className="dugme" onClick={() => open({ type: 'sihirbaz' })}>
          Kuruluma devam
        </button>
        <button type="button" className="dugme ikincil" onClick={() => writeSetup({ bitti: true })}>
          Gizle
        </button>
      </div>
    </section>
  );
}
