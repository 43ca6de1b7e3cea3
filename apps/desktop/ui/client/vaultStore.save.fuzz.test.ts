import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { FEEDS, canonicalJson, diffRecords, toRecords } from '../engine/model';
import type { AppData, Portfolio, RecordDiff, StoredRecord } from '../engine/model';
import { generatePortfolio } from '../bench/generate';
import { property } from '../fuzz/property';
import type { CommandCall } from './invoke';
import { createVaultStore } from './vaultStore';

const START = generatePortfolio({
  cards: 3,
  statements: 4,
  loans: 2,
  obligations: 3,
  personalDebts: 2,
  overdrafts: 1,
  paymentYears: 1,
});

type Change = (d: AppData, n: number) => AppData;
const at = <T>(list: readonly T[] | undefined, n: number): number =>
  list && list.length ? n % list.length : -1;
const replace = <T>(list: readonly T[], i: number, item: T): T[] =>
  list.map((x, j) => (j === i ? item : x));
const withPortfolio = (d: AppData, p: Partial<Portfolio>): AppData => ({
  ...d,
  portfolio: { ...d.portfolio, ...p },
});

// Changes as the screens make them: new objects along the changed path, the rest shared.
const CHANGES: Record<string, Change> = {
  same: (d) => d,
  payment: (d, n) =>
    withPortfolio(d, {
      payments: [
        ...(d.portfolio.payments ?? []),
        {
          id: `new-${n}`,
          target_type: 'statement',
          target_id: 'x',
          paid_on: '2026-11-01',
          kind: 'partial',
          amount: n,
        },
      ],
    }),
  statement: (d, n) => {
    const cards = d.portfolio.cards ?? [];
    const i = at(cards, n);
    if (i < 0) return d;
    const a = cards[i].account;
    const statements = (a.statements ?? []).map((s, j) =>
      j === n % 3 ? { ...s, statement_amount: n * 100 } : s,
    );
    return withPortfolio(d, {
      cards: replace(cards, i, { ...cards[i], account: { ...a, statements } }),
    });
  },
  dropCard: (d, n) =>
    withPortfolio(d, {
      cards: (d.portfolio.cards ?? []).filter((_, j) => j !== at(d.portfolio.cards, n)),
    }),
  cardOwner: (d, n) => {
    const cards = d.portfolio.cards ?? [];
    const i = at(cards, n);
    return i < 0
      ? d
      : withPortfolio(d, { cards: replace(cards, i, { ...cards[i], owner_id: `o-${n % 2}` }) });
  },
  paidCount: (d, n) => {
    const loans = d.portfolio.loans ?? [];
    const i = at(loans, n);
    return i < 0
      ? d
      : withPortfolio(d, { loans: replace(loans, i, { ...loans[i], paid_count: n % 5 }) });
  },
  // An obligation with a loan's id: the two records meet in one entity.
  clash: (d, n) => {
    const loan = (d.portfolio.loans ?? [])[at(d.portfolio.loans, n)];
    if (!loan) return d;
    return withPortfolio(d, {
      obligations: [
        ...(d.portfolio.obligations ?? []),
        {
          id: loan.id,
          kind: 'recurring',
          source_id: 'bank',
          amount: n,
          first_date: '2026-01-05',
          frequency: 'monthly',
          count: null,
        },
      ],
    });
  },
  dropObligation: (d, n) =>
    withPortfolio(d, {
      obligations: (d.portfolio.obligations ?? []).filter(
        (_, j) => j !== at(d.portfolio.obligations, n),
      ),
    }),
  debtPayment: (d, n) => {
    const debts = d.portfolio.personal_debts ?? [];
    const i = at(debts, n);
    if (i < 0) return d;
    const payments = [...(debts[i].payments ?? []), { paid_on: '2026-10-01', amount: 100 + n }];
    return withPortfolio(d, { personal_debts: replace(debts, i, { ...debts[i], payments }) });
  },
  owners: (d, n) =>
    withPortfolio(d, {
      owners:
        n % 2
          ? [...(d.portfolio.owners ?? [])].reverse()
          : [...(d.portfolio.owners ?? []), { id: `o-${n}`, name: `Kişi ${n}`, color: null }],
    }),
  holiday: (d, n) =>
    withPortfolio(d, {
      custom_holidays: [
        ...(d.portfolio.custom_holidays ?? []),
        { date: `2026-12-${String((n % 28) + 1).padStart(2, '0')}`, closes_banks: true },
      ],
    }),
  fx: (d, n) =>
    withPortfolio(d, {
      fx_rates: [
        ...(d.portfolio.fx_rates ?? []),
        { unit: 'USD', rate_try: 3000 + n, as_of: '2026-11-01', source: 'user' },
      ],
    }),
  label: (d, n) => {
    const ids = Object.keys(d.labels);
    const id = ids.length ? ids[n % ids.length] : 'x';
    return { ...d, labels: { ...d.labels, [id]: { ...d.labels[id], name: `Ad ${n}` } } };
  },
  dropLabel: (d, n) => {
    const ids = Object.keys(d.labels);
    if (!ids.length) return d;
    const labels = { ...d.labels };
    delete labels[ids[n % ids.length]];
    return { ...d, labels };
  },
};

const keyed = (records: readonly { entity: string; id: string }[]) =>
  records.map((r) => canonicalJson(r)).sort();
const normal = (d: RecordDiff) => ({ upserts: keyed(d.upserts), deletes: keyed(d.deletes) });

describe('the save sends what a full comparison finds', () => {
  property(
    'after any changes, each write equals the diff of every record against the last written',
    300,
    fc.asyncProperty(
      fc.array(
        fc.record({
          change: fc.constantFrom(...Object.keys(CHANGES)),
          n: fc.nat(50),
          fails: fc.boolean(),
        }),
        { maxLength: 8 },
      ),
      async (steps) => {
        const stored = JSON.parse(JSON.stringify(toRecords(START))) as StoredRecord[];
        const writes: RecordDiff[] = [];
        let fail = false;
        const call = (async (command: string, args?: unknown) => {
          if (command === 'vault_status') return 'ready';
          if (command === 'records_list') return JSON.parse(JSON.stringify(stored));
          if (command === 'records_write') {
            writes.push(JSON.parse(JSON.stringify(args)) as RecordDiff);
            if (fail) throw { code: 'db', message: 'host' };
          }
          return null;
        }) as CommandCall;
        const store = createVaultStore(call);
        let data = await store.load();
        // The comparison of every record the store made before: the model to match.
        let known: StoredRecord[] = stored;
        for (const step of steps) {
          data = CHANGES[step.change](data, step.n);
          const expected = diffRecords(known, toRecords(data));
          const empty = expected.upserts.length === 0 && expected.deletes.length === 0;
          fail = step.fails;
          const before = writes.length;
          await store.save(data).catch(() => undefined);
          expect(writes.length - before).toBe(empty ? 0 : 1);
          if (!empty) expect(normal(writes[writes.length - 1])).toEqual(normal(expected));
          if (!empty && !fail) known = toRecords(data);
        }
      },
    ),
  );

  it('each field of the portfolio feeds only the entities its map names', () => {
    const full = generatePortfolio();
    full.portfolio.custom_holidays = [{ date: '2026-12-01', closes_banks: true }];
    full.portfolio.owners = [{ id: 'o', name: 'O', color: null }];
    full.portfolio.loans = full.portfolio.loans?.map((l) => ({ ...l, paid_count: 2 }));
    for (const field of Object.keys(full.portfolio) as (keyof Portfolio)[]) {
      expect(FEEDS[field], field).toBeDefined();
      const entities = new Set(
        toRecords({ portfolio: { [field]: full.portfolio[field] }, labels: {} }).map(
          (r) => r.entity,
        ),
      );
      expect(entities.size, field).toBeGreaterThan(0);
      for (const e of entities) expect(FEEDS[field], field).toContain(e);
    }
  });
});
