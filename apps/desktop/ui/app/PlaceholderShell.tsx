import { fullText, longDateText, unitAmountText } from '../engine/core';
import { MEMORY_KIND } from '../client/store';
import { activeOwners } from '../engine/state';
import { useApp } from './state';

// Interim shell: lists what the application state holds until the screens arrive.
export function PlaceholderShell() {
  const { aktif, ctx, store } = useApp();
  const p = aktif.portfolio;
  const name = (id: string) => aktif.labels[id]?.name || id;
  const amount = (a: number | null | undefined) => (a == null ? '—' : fullText(a));
  const sections: [string, string[]][] = [
    ['Profiller', activeOwners(p).map((o) => o.name)],
    [
      'Kartlar',
      (p.cards ?? []).map((c) => {
        const last = c.account.statements.at(-1);
        return `${name(c.account.source_id)} · limit ${amount(c.account.limit)} · ekstre ${amount(last?.statement_amount)}`;
      }),
    ],
    [
      'Krediler',
      (p.loans ?? []).map(
        (l) => `${name(l.id)} · ${amount(l.principal)} · taksit ${amount(l.installment_amount)}`,
      ),
    ],
    [
      'Hesaplar',
      (p.overdrafts ?? []).map(
        (o) => `${name(o.account.source_id)} · bakiye ${amount(o.account.balance)}`,
      ),
    ],
    ['Ödemeler', (p.obligations ?? []).map((o) => `${name(o.id)} · ${amount(o.amount)}`)],
    [
      'Kişilere borçlar',
      (p.personal_debts ?? []).map(
        (d) => `${name(d.debt.id)} · ${unitAmountText(d.debt.principal, d.debt.unit)}`,
      ),
    ],
    ['Kurlar', (p.fx_rates ?? []).map((r) => `${r.unit} · ${fullText(r.rate_try)}`)],
  ];
  return (
    <main className="gecici-kabuk">
      <h1>Pelundo</h1>
      <p data-testid="bugun">{longDateText(ctx.today)}</p>
      {store.kind === MEMORY_KIND && (
        <p data-testid="onizleme">Tarayıcı önizlemesi: veriler kaydedilmez.</p>
      )}
      {sections.map(([title, rows]) => (
        <section key={title} aria-label={title}>
          <h2>
            {title} ({rows.length})
          </h2>
          <ul>
            {rows.map((row, i) => (
              <li key={i}>{row}</li>
            ))}
          </ul>
        </section>
      ))}
      <p data-testid="odeme-sayisi">Kayıtlı ödeme: {(p.payments ?? []).length}</p>
    </main>
  );
}
