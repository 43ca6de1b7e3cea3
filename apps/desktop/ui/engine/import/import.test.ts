import { describe, expect, it } from 'vitest';
import type { AppData, CardEntry, Loan, Obligation } from '../model/types';
import {
  applyImport,
  bankFromText,
  decodeText,
  findHeaderRow,
  importLegacy,
  matchColumns,
  maskCardNumbers,
  parseCsv,
  planImport,
  planSteps,
  readDayCell,
  readKind,
  readRow,
  templateCsv,
  templateName,
  toSheet,
  existingKeys,
  TOTAL_TOO_LARGE,
  type FieldMapping,
  type ImportKind,
} from '.';
import { MoneyError } from '../core';
import { markedPaidCount } from '../state';

const TODAY = '2026-11-14';
const empty = (): AppData => ({ portfolio: {}, labels: {} });
const sheetOf = (text: string) => toSheet('t.csv', parseCsv(text));
const plan = (text: string, kind: ImportKind | null = null) => {
  const sheet = sheetOf(text);
  const header = findHeaderRow(sheet);
  const mapping = matchColumns(sheet.rows[header], sheet, header);
  return { mapping, plan: planImport(sheet, mapping, { header_row: header, kind, unit_id: 'kisisel', today: TODAY }) };
};
const ids = () => {
  let n = 0;
  return () => `id-${++n}`;
};

// Windows-1254 bytes for the Turkish letters the tests use.
const CP1254: Record<string, number> = { ü: 0xfc, ı: 0xfd, ş: 0xfe, ğ: 0xf0, ö: 0xf6, ç: 0xe7, İ: 0xdd };
const cp1254 = (s: string) => Uint8Array.from([...s].map((c) => CP1254[c] ?? c.charCodeAt(0)));

describe('reading the file', () => {
  it('decodes UTF-8 strictly and falls back to Windows-1254', () => {
    const utf8 = new TextEncoder().encode('Kesim günü;İş');
    expect(decodeText(utf8)).toBe('Kesim günü;İş');
    expect(decodeText(cp1254('Kesim günü;İş Bankası'))).toBe('Kesim günü;İş Bankası');
  });

  it.each([
    ['semicolon wins over comma', 'a;b,c\n1;2,3', [['a', 'b,c'], ['1', '2,3']]],
    ['tab', 'a\tb\n1\t2', [['a', 'b'], ['1', '2']]],
    ['comma', 'a,b\r\n1,2\r\n', [['a', 'b'], ['1', '2']]],
    ['tie goes to the earlier', 'a;b,c', [['a', 'b,c']]],
    ['quotes anywhere, doubled quotes, line breaks inside', '\uFEFF"x;""y""\nz";b\r"1"2;3', [['x;"y"\nz', 'b'], ['12', '3']]],
    ['blank rows dropped, bare CR ends a row', 'a;b\r\r ; \n1;2', [['a', 'b'], ['1', '2']]],
  ])('%s', (_, text, rows) => {
    expect(parseCsv(text)).toEqual(rows);
  });

  it('reads a Windows-1254 sheet with "Kesim günü" in the header', () => {
    const text = decodeText(cp1254('Tür;Banka;Kesim günü;Son ödeme\nKredi kartı;İş Bankası;11;21\n'));
    const { mapping, plan: p } = plan(text);
    expect(mapping).toMatchObject({ kind: 0, bank: 1, statement_day: 2, due_value: 3 });
    expect(p.ready.map((r) => [r.values.bank, r.values.statement_day])).toEqual([['İş Bankası', 11]]);
  });
});

describe('columns and card numbers', () => {
  it('masks card numbers and keeps only the last four digits', () => {
    expect(maskCardNumbers('Bonus 4111 1111 1111 1111')).toEqual({
      text: 'Bonus •••• 1111',
      hits: [{ last4: '1111', luhn: true }],
      rest: 'Bonus',
    });
    expect(maskCardNumbers('4111-1111-1111-1112').hits).toEqual([{ last4: '1112', luhn: false }]);
    expect(maskCardNumbers('12345678901234567890').text).toBe('•••• ••••');
    expect(maskCardNumbers('Tel 0532 123 45 67, 15.12.2026').hits).toEqual([]);
  });

  it('maps headers by exact name before partial matches, and finds a Luhn column', () => {
    const s = sheetOf(
      'Açıklama;Kart Numarası;Hesap kesim tarihi;Taksit sayısı;Taksit\nx;4111111111111111;1;2;3\n',
    );
    expect(matchColumns(s.rows[0], s, 0)).toEqual({
      name: 0, last4: 1, statement_day: 2, count: 3, installment_amount: 4,
    });
    const bare = sheetOf('Banka;Kesim;\nAkbank;5;5555 5555 5555 4444\n');
    expect(matchColumns(bare.rows[0], bare, 0).last4).toBe(2);
    const { plan: p } = plan('Tür;Banka;Kesim;Son ödeme;\nkart;Akbank;5;15;5555 5555 5555 4444\n');
    expect(p.ready[0].values.last4).toBe('4444');
    expect(JSON.stringify(p)).not.toContain('5555');
  });

  it('takes the header row with the most lettered cells among the first ten', () => {
    expect(findHeaderRow(sheetOf('Borç listem\n\nTür;Banka;Ad\nkart;a;b\n'))).toBe(1);
  });
});

describe('cell readings', () => {
  const map: FieldMapping = { kind: 0, amount: 1, minimum: 2, limit: 3, currency: 4, last4: 5, count: 6 };
  const row = (...cells: (string | null)[]) => readRow(cells, map);

  it.each([
    ['12.450', 1_245_000],
    ['12,45', 1245],
    ['1.250,5 TL', 125_050],
    ['₺ 1,250.50', 125_050],
    ['100', 10_000],
  ])('amount %s', (text, minor) => {
    expect(row('kart', text).values.amount).toBe(minor);
  });

  it.each([
    [['kart', '-5'], 'amount', 'negative'],
    [['kart', 'abc'], 'amount', 'invalid'],
    [['kart', '4111 1111 1111 1111'], 'amount', 'suspicious_card_number'],
    [['kart', '100 TL', null, null, 'USD'], 'currency', 'unit_conflict'],
    [['kart', '200', null, '100'], 'amount', 'suspicious_over_limit'],
    [['kart', null, null, null, 'yen'], 'currency', 'invalid'],
    [['kart', null, null, null, null, '12a4'], 'last4', 'invalid'],
    [['kart', null, null, null, null, 'Kart 4111111111111112'], 'last4', 'invalid'],
    [['kart', null, null, null, null, null, '0'], 'count', 'invalid'],
    [['roket'], 'kind', 'invalid'],
  ] as const)('%j raises %s %s', (cells, field, code) => {
    expect(row(...cells).issues).toContainEqual({ field, code });
  });

  it('reads last four, count and unit forms', () => {
    expect(row('kart', null, null, null, null, '**** 1234').values.last4).toBe('1234');
    expect(row('kart', null, null, null, null, null, '12 taksit').values.count).toBe(12);
    expect(row('kişiye borç', '2,5 gram').values).toMatchObject({ unit: 'XAU_G', amount: 2500 });
  });

  it.each([
    ['Kredi kartı', 'card'],
    ['Kredi', 'loan'],
    ['Taşıt kredisi', 'loan'],
    ['KMH', 'overdraft'],
    ['Çek', 'cheque'],
    ['Kişiye borç', 'personal_debt'],
    ['Düzenli ödeme', 'recurring'],
    ['Taksitli alışveriş', 'installment'],
    ['Senet', 'note'],
  ])('kind %s', (text, kind) => {
    expect(readKind(text)).toBe(kind);
  });

  it.each([
    ['21', { kind: 'day', day: 21 }],
    ['5.', { kind: 'day', day: 5 }],
    ['32', { kind: 'invalid' }],
    ['+10', { kind: 'offset', days: 10 }],
    ['10 gün sonra', { kind: 'offset', days: 10 }],
    ['kesimden 10 gün sonra', { kind: 'offset', days: 10 }],
    ['21.11.2026', { kind: 'date', date: '2026-11-21' }],
    ['yarın', { kind: 'invalid' }],
  ])('due cell %s', (text, read) => {
    expect(readDayCell(text)).toEqual(read);
  });

  it('reads the due forms into the rule, the value or the date', () => {
    const due = (text: string) => readRow(['kart', text], { kind: 0, due_value: 1 }).values;
    expect(due('21')).toMatchObject({ due_rule: 'fixed_day', due_value: 21, due_date: null });
    expect(due('+10')).toMatchObject({ due_rule: 'offset_days', due_value: 10 });
    expect(due('21.11.2026')).toMatchObject({ due_rule: null, due_date: '2026-11-21' });
  });
});

describe('the plan', () => {
  it('sorts rows into ready, incomplete, unreadable and duplicates', () => {
    const { plan: p } = plan(
      [
        'Tür;Banka;Ad;Son 4;Kesim;Son ödeme;Borç',
        'Kredi kartı;Akbank;Axess;1234;5;15;1.000',
        'Kredi kartı;Akbank;Axess;1234;5;15;2.000',
        'Kredi kartı;Yapı Kredi;World;;5;;100',
        'Kredi kartı;QNB;;;5;15;$100',
        'Toplam;;;;;;3.100',
        ';;;;;;50',
        'KMH;Garanti;;;;;',
      ].join('\n'),
    );
    expect(p.ready.map((r) => r.row)).toEqual([2, 8]);
    expect(p.duplicates).toMatchObject([{ row: 3, duplicate_of: 2 }]);
    expect(p.incomplete).toMatchObject([{ row: 4, missing: ['due_value'] }]);
    expect(p.unreadable.map((r) => [r.row, r.reason])).toEqual([
      [5, 'unsupported_currency'],
      [6, 'total_row'],
      [7, 'no_identity'],
    ]);
  });

  it('sees through invisible characters: NUL and zero-width marks do not make a new bank', () => {
    const text = 'Tür;Banka;Ad;Kesim;Son ödeme\nKredi kartı;Akbank;Axess;5;15\nKredi kartı;Akb\0ank;Axess;5;15\nKredi kartı;Ak\u200bbank;Ax\u00adess\u200d;5;15\n';
    const p = plan(text).plan;
    expect(p.ready.map((r) => r.values.bank)).toEqual(['Akbank']);
    expect(p.duplicates.map((r) => [r.row, r.values.bank, r.values.name])).toEqual([
      [3, 'Akbank', 'Axess'],
      [4, 'Akbank', 'Axess'],
    ]);
  });

  it('marks the rows of a file imported again that are already in the portfolio', () => {
    const text = templateCsv();
    const sheet = sheetOf(text);
    const mapping = matchColumns(sheet.rows[0], sheet, 0);
    const options = { header_row: 0, kind: null, unit_id: 'kisisel', today: TODAY };
    const first = planImport(sheet, mapping, options);
    const data = applyImport(empty(), first.ready.map((r) => r.draft!), 'kisisel', TODAY, ids()).data;
    const again = planImport(sheet, mapping, { ...options, existing: existingKeys(data) });
    expect(again.ready.map((r) => r.exists ?? false)).toEqual([true, true, true, true, true]);
    const changed = sheetOf(text.replace('ÖRNEK Kira', 'ÖRNEK Aidat'));
    const partly = planImport(changed, mapping, { ...options, existing: existingKeys(data) });
    expect(partly.ready.map((r) => r.exists ?? false)).toEqual([true, true, false, true, true]);
    // A record in the trash is still there: a restore would bring it back beside a second one.
    const kira = Object.keys(data.labels).find((id) => data.labels[id].name === 'ÖRNEK Kira')!;
    const trashed = { ...data, labels: { ...data.labels, [kira]: { ...data.labels[kira], silindi: TODAY } } };
    const inTrash = planImport(sheet, mapping, { ...options, existing: existingKeys(trashed) });
    expect(inTrash.ready.map((r) => r.exists ?? false)).toEqual([true, true, true, true, true]);
  });

  it('stops the plan with the row and a Turkish message when an amount is too large', () => {
    const row = 'Kredi kartı;Akbank;Kart N;999.999.999.999,99;5;15';
    const text = ['Tür;Banka;Ad;Dönem borcu;Kesim günü;Son ödeme günü', ...Array.from({ length: 100 }, () => row)].join('\n');
    expect(() => plan(text)).toThrow(new MoneyError('unsafe_integer', 'Satır 2: Tutar çok büyük'));
  });

  it('stops the plan when the amounts together leave the stored range', () => {
    const rows = [['Tür', 'Banka', 'Ad', 'Dönem borcu', 'Kesim günü', 'Son ödeme günü']];
    for (let i = 0; i < 90_100; i++) rows.push(['Kredi kartı', 'Akbank', `Kart ${i}`, '1.000.000.000', '5', '15']);
    const sheet = toSheet('t.csv', rows);
    const options = { header_row: 0, kind: null, unit_id: 'kisisel', today: TODAY };
    expect(() => planImport(sheet, matchColumns(sheet.rows[0], sheet, 0), options)).toThrow(TOTAL_TOO_LARGE);
  });

  it('applies the kind chosen for all rows to rows without their own', () => {
    const text = 'Tür;Banka;Kesim;Son ödeme;Taksit;Taksit sayısı;İlk taksit\n;Akbank;5;15;;;\nKredi;Akbank;;;100;3;01.12.2026\n';
    expect(plan(text).plan.incomplete[0].missing).toEqual(['kind']);
    const all = plan(text, 'card').plan.ready;
    expect(all.map((r) => r.values.kind)).toEqual(['card', 'loan']);
  });
});

describe('the template', () => {
  it('is written with a byte-order mark, semicolons and CRLF, and numbered names', () => {
    const text = templateCsv();
    expect(text.startsWith('\uFEFFTür;Banka;Ad;Son 4 hane;')).toBe(true);
    expect(text.split('\r\n')).toHaveLength(7);
    expect(text.endsWith('\r\n')).toBe(true);
    expect([templateName(1), templateName(3)]).toEqual([
      'Pelundo aktarma şablonu.csv',
      'Pelundo aktarma şablonu (3).csv',
    ]);
  });

  it('read back unchanged gives five ready rows and adds the five records', () => {
    const bytes = new TextEncoder().encode(templateCsv());
    const { plan: p } = plan(decodeText(bytes));
    expect([p.ready.length, p.incomplete.length, p.unreadable.length, p.duplicates.length]).toEqual([5, 0, 0, 0]);
    const result = applyImport(empty(), p.ready.map((r) => r.draft!), 'kisisel', TODAY, ids());
    expect([result.eklenen, result.atlanan]).toEqual([5, 0]);
    const { portfolio, labels } = result.data;

    const card = portfolio.cards![0] as CardEntry;
    expect(card.owner_id).toBe('kisisel');
    expect(card.account).toMatchObject({
      limit: 10_000_000,
      terms: [{ statement_day: 11, due_rule: 'fixed_day', due_value: 21 }],
      statements: [{ period_end: '2026-11-11', statement_amount: 1_245_000, entered_by: 'import' }],
    });
    expect(labels[card.account.source_id]).toMatchObject({ name: 'ÖRNEK Bonus', bank_id: 'garanti', last4: '1234' });

    const loan = portfolio.loans![0] as Loan;
    expect(loan).toMatchObject({
      principal: 15_000_000, installment_amount: 850_000, count: 24, first_date: '2026-12-15',
      rates: [{ rate_monthly_bp: 329, valid_from: '2026-12-15' }],
    });
    expect(labels[loan.id]).toMatchObject({ name: 'ÖRNEK İhtiyaç kredisi', bank_id: 'isbank' });

    const [rent, cheque] = portfolio.obligations as Obligation[];
    expect(rent).toMatchObject({ kind: 'recurring', amount: 1_500_000, first_date: '2026-12-05', count: null, source_id: 'bank' });
    expect(cheque).toMatchObject({ kind: 'cheque', amount: 4_000_000, first_date: '2026-12-20', count: 1 });
    expect(labels[cheque.id]).toMatchObject({ name: 'Atlas Lojistik', bank_id: 'akbank' });

    expect(portfolio.personal_debts![0].debt).toMatchObject({
      counterparty: 'Ahmet', unit: 'TRY', principal: 500_000, open_ended: false,
      installment_amount: 500_000, count: 1, first_date: '2027-01-01',
    });
  });

  it('a loan running before it was entered comes in with its paid installments marked', () => {
    const { mapping, plan: p } = plan(
      'Tür;Banka;Ad;Taksit;Taksit sayısı;Ödenen taksit;İlk taksit\n' +
        'Kredi;Akbank;Konut;1.000;24;4;20.06.2026\n' +
        'Kredi;Akbank;Taşıt;1.000;12;;20.06.2026\n' +
        'Kredi;Akbank;Fazla;1.000;12;13;20.06.2026\n' +
        'Kredi;Akbank;Yazı;1.000;12;dört;20.06.2026\n',
    );
    expect([mapping.installment_amount, mapping.count, mapping.paid_count]).toEqual([3, 4, 5]);
    expect(p.ready.map((r) => r.draft!.kind === 'loan' && r.draft!.obligation.paid_count)).toEqual([4, null]);
    expect(p.incomplete.map((r) => r.issues)).toEqual([
      [{ field: 'paid_count', code: 'invalid' }],
      [{ field: 'paid_count', code: 'invalid' }],
    ]);
    const { data } = applyImport(empty(), p.ready.map((r) => r.draft!), 'kisisel', TODAY, ids());
    const [konut, tasit] = data.portfolio.loans as Loan[];
    expect([markedPaidCount(data, konut.id), markedPaidCount(data, tasit.id)]).toEqual([4, 0]);
  });

  it('skips overdraft accounts and loans without a schedule at apply', () => {
    const { plan: p } = plan('Tür;Banka;Ad;Taksit;Taksit sayısı;İlk taksit\nKMH;Akbank;;;;\nTaksitli;Akbank;TV;100;3;01.12.2026\n');
    const result = applyImport(empty(), p.ready.map((r) => r.draft!), 'kisisel', TODAY, ids());
    expect([result.eklenen, result.atlanan]).toEqual([0, 2]);
  });
});

it.each([
  ['Garanti BBVA', 'garanti'],
  ['garanti', 'garanti'],
  ['İş', 'isbank'],
  ['Yapı Kredi Bankası', 'yapikredi'],
  ['Papara', 'papara'],
  ['  ', 'diger'],
])('bank %j is %s', (text, id) => {
  expect(bankFromText(text).id).toBe(id);
});

describe('the previous generation', () => {
  const legacy = {
    owners: [
      { id: 'o1', name: 'Ben', color: '#123456', owner_type: 'personal' },
      { id: 'o2', name: 'Dükkan', owner_type: 'business' },
    ],
    cards: [
      { id: 'ek', bank: 'Akbank', parent_card_id: 'ana', card_kind: 'ek', statement_day: 5, due_day: 15, owner_id: 'o1' },
      { id: 'ana', bank: 'Akbank', nickname: 'Axess', statement_day: 5, due_day: 15, limit_amount: '20000', current_debt: '1234,5', last4: '9876', network: 'master', owner_id: 'o1' },
      { id: 'ticari', bank: 'Garanti BBVA', statement_day: 20, due_day: 30, current_debt: 99.99, is_active: false, owner_id: 'o2' },
      { id: 'eksik', bank: 'QNB', statement_day: 3 },
      { id: 'yetim', bank: 'QNB', parent_card_id: 'yok', statement_day: 3, due_day: 13 },
    ],
    transactions_count: 42,
  };

  it('adds owners and cards, supplementary cards after their main card, and skips what it cannot place', () => {
    const r = importLegacy(empty(), legacy, TODAY);
    expect([r.sahip, r.kart, r.guncellenen, r.atlanan, r.hareket]).toEqual([2, 3, 0, 2, 42]);
    expect(r.data.portfolio.owners).toEqual([
      { id: 'kisisel', name: 'Ben', color: '#123456' },
      { id: 'o2', name: 'Dükkan', color: '#e0457f' },
    ]);
    const [ana, ticari, ek] = r.data.portfolio.cards!;
    expect(ana.account).toMatchObject({
      source_id: 'ana', limit: 2_000_000, tax_profile: 'individual',
      terms: [{ statement_day: 5, due_rule: 'fixed_day', due_value: 15 }],
      balance_snapshots: [{ as_of: TODAY, amount: 123_450 }],
    });
    expect(ana.owner_id).toBe('kisisel');
    expect(r.data.labels.ana).toMatchObject({ name: 'Axess', bank_id: 'akbank', last4: '9876', network: 'mastercard' });
    expect(ticari.account).toMatchObject({ tax_profile: 'commercial', inactive: true });
    expect(ticari.owner_id).toBe('o2');
    expect(ek.account).toMatchObject({ parent_card_id: 'ana', limit: null });
    expect(ek.account.balance_snapshots).toBeUndefined();
  });

  it('run again refreshes only the current debt of known main cards', () => {
    const first = importLegacy(empty(), legacy, TODAY).data;
    const again = importLegacy(first, legacy, TODAY);
    expect([again.sahip, again.kart, again.guncellenen]).toEqual([0, 0, 0]);
    const changed = { ...legacy, cards: legacy.cards.map((c) => (c.id === 'ana' ? { ...c, current_debt: 500 } : c)) };
    const later = importLegacy(first, changed, '2026-11-20');
    expect(later.guncellenen).toBe(1);
    expect(later.data.portfolio.cards![0].account.balance_snapshots!.at(-1)).toMatchObject({ as_of: '2026-11-20', amount: 50_000 });
  });

  // Texts with thousands dots were read as decimals: "40.000" became forty lira.
  it('reads amount texts as the forms do and refuses, card by card, what it cannot read', () => {
    const card = (id: string, limit: unknown, debt: unknown) => ({ id, bank: 'Akbank', nickname: id, statement_day: 5, due_day: 15, limit_amount: limit, current_debt: debt });
    const r = importLegacy(empty(), {
      cards: [
        card('a', '40.000', '1.234,50'),
        card('b', '40.000,00', 1234.5),
        card('c', '40000,50', '250 TL'),
        card('d', 40000, ''),
        card('e', 'kırk bin', 0),
        card('f', 1000, '-5'),
        card('g', '999.999.999.999,99', null),
      ],
    }, TODAY);
    const cards = r.data.portfolio.cards!;
    expect(cards.map((c) => [c.account.source_id, c.account.limit, c.account.balance_snapshots?.[0]?.amount ?? null])).toEqual([
      ['a', 4_000_000, 123_450],
      ['b', 4_000_000, 123_450],
      ['c', 4_000_050, 25_000],
      ['d', 4_000_000, null],
    ]);
    expect(r.okunamayan).toEqual([
      { kart: 'e', neden: 'limit okunamadı: kırk bin' },
      { kart: 'f', neden: 'güncel borç okunamadı: -5' },
      { kart: 'g', neden: 'limit okunamadı: 999.999.999.999,99' },
    ]);
  });
});

it('plans a long sheet in steps to the same plan', () => {
  const [header, ...rows] = templateCsv().trim().split('\r\n');
  const text = [header, ...Array.from({ length: 25 }, (_, i) => rows[i % 5].replace('ÖRNEK', `S${i}`))].join('\n');
  const sheet = sheetOf(text);
  const mapping = matchColumns(sheet.rows[0], sheet, 0);
  const options = { header_row: 0, kind: null, unit_id: 'kisisel', today: TODAY };
  const steps = planSteps(sheet, mapping, options, 10);
  const shares: number[] = [];
  let step = steps.next();
  for (; !step.done; step = steps.next()) shares.push(step.value);
  expect(shares).toHaveLength(2);
  expect(step.value).toEqual(planImport(sheet, mapping, options));
  expect(step.value.ready).toHaveLength(25);
});
