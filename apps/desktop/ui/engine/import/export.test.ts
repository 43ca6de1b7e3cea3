import fc from 'fast-check';
import { unzipSync, strFromU8 } from 'fflate';
import { describe, expect, it } from 'vitest';
import { BANKS } from '../catalog';
import type { AppData, CardEntry, DebtUnit, Loan, Obligation, PersonalDebtEntry } from '../model/types';
import { makeContext } from '../rules';
import { applyImport } from './apply';
import { findHeaderRow, matchColumns } from './columns';
import { sheetCsv, guardFormula } from './csvWrite';
import { existingKeys } from './existing';
import { buildExport, exportName } from './export';
import { planImport } from './plan';
import { readWorkbook } from './workbook';
import { writeXlsx } from './xlsxWrite';
import { decodeText, parseCsv, toSheet, type Sheet } from './csv';

const TODAY = '2026-11-14';
const ctx = makeContext(TODAY);
const EMPTY: AppData = { portfolio: {}, labels: {} };

function plan(sheet: Sheet, data: AppData) {
  const header = findHeaderRow(sheet);
  return planImport(sheet, matchColumns(sheet.rows[header], sheet, header), {
    header_row: header, kind: null, unit_id: 'kisisel', today: TODAY, existing: existingKeys(data),
  });
}

/** The exported workbook, chosen in the import dialog: its first sheet. */
function firstSheet(data: AppData): Sheet {
  const read = readWorkbook(writeXlsx(buildExport(data, ctx), TODAY));
  if ('error' in read) throw new Error(read.error);
  return read.sheets[0];
}

function reimport(data: AppData): AppData {
  let n = 0;
  const p = plan(firstSheet(data), EMPTY);
  return applyImport(EMPTY, p.ready.map((e) => e.draft!), 'kisisel', TODAY, () => `id-${++n}`).data;
}

/** What the import brings back of each record, without ids, owners and order. */
function project(data: AppData) {
  const p = data.portfolio;
  const l = (id: string) => data.labels[id] ?? {};
  const sorted = <T>(xs: T[]) => xs.map((x) => JSON.stringify(x)).sort();
  return {
    cards: sorted((p.cards ?? []).map((c) => {
      const t = c.account.terms[0];
      const s = c.account.statements.at(-1);
      return [l(c.account.source_id).bank, l(c.account.source_id).name, l(c.account.source_id).last4 ?? null,
        c.account.limit, t.statement_day, t.due_rule, t.due_value, s?.statement_amount ?? null, s?.minimum_amount ?? null];
    })),
    loans: sorted((p.loans ?? []).map((x) => [l(x.id).bank ?? null, l(x.id).name, x.principal, x.installment_amount,
      x.count, x.first_date, x.rates[0]?.rate_monthly_bp ?? null])),
    obligations: sorted((p.obligations ?? []).map((o) => [o.kind, l(o.id).name, o.kind === 'recurring' ? null : (l(o.id).bank ?? null),
      o.amount, o.first_date])),
    personal: sorted((p.personal_debts ?? []).map(({ debt: d }) => [d.counterparty, d.unit, d.principal, d.open_ended,
      d.installment_amount ?? null, d.count ?? null, d.first_date ?? null, d.interest_rate_bp ?? null])),
  };
}

// Generated portfolios of what the import covers, each record named apart from the others.
const WORDS = ['Bonus', 'Maximum', 'Kira', 'Çiçek', 'Işık', 'Şule', 'Göktürk', 'Ödül', 'Ağaç', 'Ümit', 'Ev', 'Araç'];
const name = fc.tuple(fc.constantFrom(...WORDS), fc.constantFrom(...WORDS), fc.integer({ min: 1, max: 999 }))
  .map(([a, b, n]) => `${a} ${b} ${n}`);
const bank = fc.constantFrom(...BANKS.map((b) => b.name));
const day = fc.integer({ min: 1, max: 31 });
const isoDate = fc.date({ min: new Date('2020-01-01'), max: new Date('2035-12-31'), noInvalidDate: true })
  .map((d) => d.toISOString().slice(0, 10));
// Small amounts too: a gram amount such as 20,123 is where a decimal reads like a thousand.
const lira = fc.oneof(fc.integer({ min: 1, max: 999_999 }), fc.integer({ min: 1, max: 10 ** 11 }));
const rate = fc.option(fc.integer({ min: 0, max: 9999 }), { nil: null });

type Made = (id: string, name: string) => { data: AppData };
const card: fc.Arbitrary<Made> = fc.record({
  bank, last4: fc.option(fc.integer({ min: 0, max: 9999 }).map((n) => String(n).padStart(4, '0')), { nil: undefined }),
  limit: fc.option(lira, { nil: null }), statement_day: day,
  due: fc.oneof(fc.tuple(fc.constant('fixed_day' as const), day), fc.tuple(fc.constant('offset_days' as const), fc.integer({ min: 0, max: 99 }))),
  statement: fc.option(fc.tuple(fc.double({ min: 0, max: 1, noNaN: true }), fc.option(fc.double({ min: 0, max: 1, noNaN: true }), { nil: null }))),
}).map((c) => (id, label) => {
  const amount = c.statement === null ? null : Math.floor(c.statement[0] * (c.limit ?? 10 ** 9));
  const entry: CardEntry = {
    account: {
      source_id: id, limit: c.limit, parent_card_id: null,
      terms: [{ statement_day: c.statement_day, due_rule: c.due[0], due_value: c.due[1], valid_from: null }],
      statements: amount === null ? [] : [{
        id: `${id}-s`, period_start: null, period_end: '2026-10-11', statement_amount: amount,
        minimum_amount: c.statement![1] === null ? null : Math.floor(c.statement![1] * amount), due_date: null, entered_by: 'user',
      }],
    },
  };
  return { data: { portfolio: { cards: [entry] }, labels: { [id]: { name: label, bank: c.bank, ...(c.last4 ? { last4: c.last4 } : {}) } } } };
});
const loan: fc.Arbitrary<Made> = fc.record({
  bank: fc.option(bank, { nil: undefined }), principal: fc.option(lira, { nil: null }), installment: lira,
  count: fc.integer({ min: 1, max: 999 }), first: isoDate, rate,
}).map((x) => (id, label) => {
  const entry: Loan = {
    id, principal: x.principal, installment_amount: x.installment, count: x.count, first_date: x.first,
    frequency: 'monthly', drawn_on: null, tax_profile: 'individual', balance_snapshots: [], early_close_fee_bp: null,
    rates: x.rate === null ? [] : [{ rate_monthly_bp: x.rate, valid_from: x.first, installment_amount: null }],
  };
  return { data: { portfolio: { loans: [entry] }, labels: { [id]: { name: label, ...(x.bank ? { bank: x.bank } : {}) } } } };
});
const obligation: fc.Arbitrary<Made> = fc.record({
  kind: fc.constantFrom('recurring', 'cheque', 'note') as fc.Arbitrary<Obligation['kind']>,
  bank: fc.option(bank, { nil: undefined }), amount: lira, first: isoDate,
}).map((x) => (id, label) => {
  const entry: Obligation = {
    id, kind: x.kind, source_id: x.kind === 'recurring' ? 'bank' : null, amount: x.amount, first_date: x.first,
    frequency: 'monthly', count: x.kind === 'recurring' ? null : 1, end_date: null,
  };
  const bankField = x.bank && x.kind !== 'recurring' ? { bank: x.bank } : {};
  return { data: { portfolio: { obligations: [entry] }, labels: { [id]: { name: label, ...bankField } } } };
});
const personal: fc.Arbitrary<Made> = fc.record({
  unit: fc.constantFrom('TRY', 'USD', 'EUR', 'XAU_G') as fc.Arbitrary<DebtUnit>, principal: lira,
  shape: fc.oneof(
    fc.constant({ open: true as const }),
    fc.record({ open: fc.constant(false as const), first: isoDate, schedule: fc.option(fc.tuple(lira, fc.integer({ min: 2, max: 999 })), { nil: null }) }),
  ),
  rate,
}).map((x) => (id, label) => {
  const debt: PersonalDebtEntry['debt'] = { id, counterparty: label, unit: x.unit, principal: x.principal, open_ended: x.shape.open, interest_rate_bp: x.rate };
  if (!x.shape.open) {
    const s = x.shape.schedule;
    Object.assign(debt, { installment_amount: s ? s[0] : x.principal, count: s ? s[1] : 1, first_date: x.shape.first, frequency: 'monthly' });
  }
  return { data: { portfolio: { personal_debts: [{ debt }] }, labels: { [id]: { name: label } } } };
});

const portfolio = fc.uniqueArray(name, { maxLength: 12 }).chain((names) =>
  fc.tuple(...names.map(() => fc.oneof(card, loan, obligation, personal))).map((makers) => {
    const data: AppData = { portfolio: {}, labels: {} };
    makers.forEach((make, i) => {
      const one = make(`r${i}`, names[i]).data;
      for (const [k, v] of Object.entries(one.portfolio)) {
        const key = k as keyof typeof data.portfolio;
        (data.portfolio[key] as unknown[]) = [...((data.portfolio[key] as unknown[]) ?? []), ...(v as unknown[])];
      }
      Object.assign(data.labels, one.labels);
    });
    return data;
  }),
);

describe('export round trip', () => {
  it('an exported workbook imported into an empty vault gives back the same records, then only ones already there', () => {
    fc.assert(
      fc.property(portfolio, (data) => {
        const back = reimport(data);
        expect(project(back)).toEqual(project(data));
        const rows = firstSheet(data).rows.length - 1;
        // Chosen again in the vault it filled, or in the one it came from.
        for (const into of [back, data]) {
          const again = plan(firstSheet(data), into);
          expect(again.incomplete).toEqual([]);
          expect(again.duplicates).toEqual([]);
          expect(again.ready.map((e) => e.exists ?? false)).toEqual(Array(rows).fill(true));
        }
      }),
      { numRuns: 60 },
    );
  });

  it('the CSV of the first sheet comes back the same way', () => {
    fc.assert(
      fc.property(portfolio, (data) => {
        const csv = sheetCsv(buildExport(data, ctx)[0]);
        const sheet = toSheet('x.csv', parseCsv(decodeText(new TextEncoder().encode(csv))));
        let n = 0;
        const back = applyImport(EMPTY, plan(sheet, EMPTY).ready.map((e) => e.draft!), 'kisisel', TODAY, () => `c${++n}`).data;
        expect(project(back)).toEqual(project(data));
      }),
      { numRuns: 30 },
    );
  });
});

const FILLED: AppData = {
  portfolio: {
    owners: [{ id: 'kisisel', name: 'Kişisel', color: '#19b5a8' }],
    cards: [{ account: { source_id: 'c1', limit: 10000000, parent_card_id: null, terms: [{ statement_day: 11, due_rule: 'fixed_day', due_value: 21, valid_from: null }],
      statements: [{ id: 's1', period_start: null, period_end: '2026-10-11', statement_amount: 1245050, minimum_amount: 400000, due_date: '2026-10-21', entered_by: 'user' }] } }],
    obligations: [
      { id: 'o1', kind: 'recurring', source_id: 'bank', amount: 1500000, first_date: '2026-01-05', frequency: 'monthly', count: null, end_date: null },
      { id: 'o2', kind: 'cheque', source_id: null, amount: 4000000, first_date: '2026-12-20', frequency: 'monthly', count: 1, end_date: null },
    ],
    personal_debts: [{ debt: { id: 'p1', counterparty: '=HYPERLINK("x")', unit: 'XAU_G', principal: 20500, open_ended: true } }],
  },
  labels: {
    c1: { name: 'Bonus', bank: 'Garanti BBVA', last4: '1234' },
    o1: { name: 'Kira', archived: true },
    o2: { name: '+Atlas', bank: 'Akbank', silindi: '2026-11-01' },
    p1: { name: '=HYPERLINK("x")' },
  },
};

describe('buildExport', () => {
  const sheets = buildExport(FILLED, ctx);
  const byName = (n: string) => sheets.find((s) => s.name === n)!;

  it('writes a sheet per kind, the importable one first, archive and trash marked rather than left out', () => {
    expect(sheets.map((s) => s.name)).toEqual([
      'Kayıtlar', 'Kartlar', 'Ekstreler', 'Krediler', 'Kredi ödeme planı', 'Taksitler', 'Faturalar',
      'Çek ve senetler', 'Kişiye borçlar', 'Ödemeler', 'Hesaplar (KMH)', 'Profiller',
    ]);
    expect(byName('Kayıtlar').rows.map((r) => r[0])).toEqual(['Kredi kartı', 'Kişiye borç']);
    expect(byName('Faturalar').rows[0].at(-1)).toBe('Arşivde');
    expect(byName('Çek ve senetler').rows[0].at(-1)).toBe('Çöp kutusunda');
  });

  it('stores amounts as numbers in the lira format, dates as dates, text as text that never runs', () => {
    const files = unzipSync(writeXlsx(sheets, TODAY));
    const kartlar = strFromU8(files['xl/worksheets/sheet2.xml']);
    expect(kartlar).toContain('<c r="F2" s="3"><v>100000</v></c>');
    const ekstre = strFromU8(files['xl/worksheets/sheet3.xml']);
    expect(ekstre).toContain('<c r="E2" s="3"><v>12450.5</v></c>');
    expect(ekstre).toContain(`<c r="G2" s="2"><v>46316</v></c>`);
    const kisi = strFromU8(files['xl/worksheets/sheet9.xml']);
    expect(kisi).toContain('<c r="B2" t="inlineStr"><is><t xml:space="preserve">=HYPERLINK(&quot;x&quot;)</t></is></c>');
    expect(kisi).toContain('<c r="D2" s="6"><v>20.5</v></c>');
    expect(Object.values(files).some((f) => strFromU8(f).includes('<f>'))).toBe(false);
    expect(strFromU8(files['xl/styles.xml'])).toContain('formatCode="&quot;₺&quot;#,##0.00"');
  });

  it('writes the same bytes for the same data and day', () => {
    expect(writeXlsx(sheets, TODAY)).toEqual(writeXlsx(buildExport(FILLED, ctx), TODAY));
  });

  it('guards CSV cells that a spreadsheet would run', () => {
    expect(['=1+1', '+90', '-x', '@SUM', '\tx', 'Bonus'].map(guardFormula)).toEqual(["'=1+1", "'+90", "'-x", "'@SUM", "'\tx", 'Bonus']);
    const csv = sheetCsv(byName('Kişiye borçlar'));
    expect(csv.split('\r\n')[1]).toBe(`Kişisel;"'=HYPERLINK(""x"")";gram;20,5;;;;Evet;;`);
  });

  it('names the file by the day, numbered when the name is taken', () => {
    expect(exportName('2026-11-14', 1)).toBe('Pelundo kayıtları 2026-11-14.xlsx');
    expect(exportName('2026-11-14', 2, 'csv', 'Kartlar')).toBe('Pelundo kayıtları 2026-11-14 (2) - Kartlar.csv');
  });
});
