import { describe, expect, it } from 'vitest';
import type { AppData, PersonalDebtEntry } from '../model';
import { archiveRecord, displayName, dependantsOf, trashRecord, visiblePortfolio } from '../state';
import { cardEntry, ctx, data, obligation, statement, TODAY } from '../../test-support/views.fixture';
import { findPayableItem } from './payable';
import type { PayableItemModel } from './payable';
import { applyPaySubmission, payFormModel, paySubmit, reverseSubmission } from './payForm';
import { openPayAfterText, openPayModel, openPaySubmit, wholeBalanceText } from './openPay';
import {
  minimumHint,
  repeatsPeriod,
  statementFormModel,
  statementSubmit,
  suggestedDue,
} from './statementForm';
import { detailModel } from './detail';
import { activityEvents } from './activity';
import { limitFormSubmit, rateFormSubmit } from './detailForms';

const item = (extra: Partial<PayableItemModel>): PayableItemModel => ({
  item_ref: 'card|k|2026-11',
  ref: 'k',
  kind: 'card',
  name: 'Kart',
  label: null,
  due_date: '2026-11-20',
  status: 'exact',
  remaining: 100_000,
  minimum_remaining: 20_000,
  minimum_status: 'exact',
  target_type: 'statement',
  target_id: 't',
  ...extra,
});

const choices = (i: PayableItemModel) =>
  payFormModel(i, TODAY).choices.map((c) => [c.id, c.reason ?? c.amount]);

describe('payment form choices', () => {
  it.each([
    [
      'card without a period amount',
      item({ remaining: null, minimum_remaining: null, status: 'unknown' }),
      [
        ['tamami', 'Dönem borcu bilinmiyor; ekstreyi gir'],
        ['asgari', 'Asgari bilinmiyor; ekstreyi gir'],
        ['diger', null],
        ['isaret', null],
      ],
    ],
    [
      'card whose minimum equals the remaining amount',
      item({ remaining: 20_000 }),
      [
        ['tamami', '₺200,00'],
        ['asgari', 'Asgari kalan borca eşit; Tamamı seçeneğini kullan'],
        ['diger', null],
      ],
    ],
    [
      'card paid off',
      item({ remaining: 0, minimum_remaining: 0 }),
      [
        ['tamami', 'Bu dönemin kalanı yok'],
        ['asgari', 'Asgari ödendi'],
        ['diger', null],
      ],
    ],
    ['cheque', item({ kind: 'cheque', minimum_remaining: null }), [['tamami', '₺1.000,00']]],
  ])('%s', (_name, i, expected) => {
    expect(choices(i)).toEqual(expected);
  });

  it('names the choices, links the statement form and opens on the right choice', () => {
    const missing = payFormModel(item({ remaining: null, minimum_remaining: null }), TODAY);
    expect(missing.statementLink).toBe(true);
    expect(missing.choices.find((c) => c.id === 'diger')!.title).toBe('Ödediğim tutar');
    expect(missing.initial).toBe('diger');
    expect(missing.remaining).toBe('Tutar eksik');
    const cheque = payFormModel(item({ kind: 'cheque', due_date: '2026-11-28' }), TODAY);
    expect(cheque.undividableNote).toBe('Çek ve senet bölünmez; tamamı ödenir.');
    expect(cheque.head).toBe('Çek · Son ödeme 28 Kas');
    expect(cheque.futureNote).toBe(
      'Vadesi 28 Kas; şimdiden tamamını, asgariyi (kartta) ya da istediğin kadarını ödeyebilirsin.',
    );
  });

  it('offers nothing for a debt kept in another unit', () => {
    const m = payFormModel(item({ kind: 'personal_debt', unit: 'EUR', minimum_remaining: null }), TODAY);
    expect(m.choices).toEqual([]);
    expect(m.foreignNote).toBe('Bu borç EUR cinsinden. Ödemesini borcun biriminde, ayrıntısından gir.');
  });
});

describe('payment form submission', () => {
  const submit = (choice: 'tamami' | 'asgari' | 'diger' | 'isaret', amount = '', date = TODAY) =>
    paySubmit(item({}), { choice, amount, date, id: 'p1' }, TODAY);

  it.each([
    ['diger', '10', '', 'Ödeme tarihini seç'],
    ['diger', '10', '2026-11-15', 'İleri tarihli ödeme girilemez'],
    ['diger', '', TODAY, 'Tutarı yaz'],
    ['diger', '0', TODAY, 'Tutar 0 olamaz'],
    ['diger', '12,5 $', TODAY, 'Tutarı TL olarak gir'],
  ] as const)('%s "%s" on "%s" → %s', (choice, amount, date, error) => {
    expect(submit(choice, amount, date)).toEqual({ ok: false, error });
  });

  it.each([
    ['tamami', '', 'full', 100_000],
    ['asgari', '', 'minimum', 20_000],
    ['diger', '250', 'partial', 25_000],
    ['diger', '1.500', 'other', 150_000],
    ['isaret', '', 'mark_paid', null],
  ] as const)('%s %s records a %s payment', (choice, amount, kind, value) => {
    const r = submit(choice, amount);
    expect(r.ok && r.value.payment).toMatchObject({ id: 'p1', kind, amount: value, target_id: 't' });
  });

  it('keeps a payment once however often it is written, and undo only adds a reversal', () => {
    const r = submit('tamami');
    if (!r.ok) throw new Error(r.error);
    const once = applyPaySubmission(data({}), r.value);
    expect(applyPaySubmission(once, r.value)).toBe(once);
    const undone = reverseSubmission(once, r.value, { id: 'r1', paid_on: TODAY });
    expect(undone.portfolio.payments).toEqual([
      r.value.payment,
      expect.objectContaining({ id: 'r1', kind: 'reversal', reverses: 'p1', target_id: 't' }),
    ]);
  });

  it('writes a personal-debt installment to the debt and takes it back with a reversal', () => {
    const debt: PersonalDebtEntry = {
      debt: {
        id: 'ahmet',
        counterparty: 'Ahmet',
        unit: 'TRY',
        principal: 1_500_000,
        open_ended: false,
        installment_amount: 500_000,
        count: 3,
        first_date: '2026-11-30',
        frequency: 'monthly',
      },
    };
    const d = data({ personal_debts: [debt] });
    const found = findPayableItem(d, ctx, 'installment|ahmet|1')!;
    expect(found.name).toBe('Ahmet');
    const r = paySubmit(found, { choice: 'tamami', amount: '', date: TODAY, id: 'p1' }, TODAY);
    if (!r.ok) throw new Error(r.error);
    const paid = applyPaySubmission(d, r.value);
    expect(paid.portfolio.personal_debts![0].payments).toEqual([
      { id: 'p1', paid_on: TODAY, amount: 500_000, item_number: 1 },
    ]);
    expect(paid.portfolio.payments).toBeUndefined();
    const undone = reverseSubmission(paid, r.value, { id: 'r1', paid_on: TODAY });
    expect(undone.portfolio.personal_debts![0].payments).toEqual([]);
    expect(undone.portfolio.payments).toEqual([
      expect.objectContaining({ kind: 'reversal', reverses: 'p1', target_id: found.target_id }),
    ]);
    expect(activityEvents(undone, ctx).map((e) => [e.ref, e.type])).toEqual([['ahmet', 'geri']]);
  });
});

describe('open-ended payment form', () => {
  const account = (balance: number) => ({
    account: {
      source_id: 'kmh',
      tax_profile: 'individual',
      terms: [],
      balance,
      balance_snapshots: [],
      rates: [],
    },
  });

  it('pays an overdraft down to zero, never below', () => {
    const d = data({ overdrafts: [account(300_000)] }, { kmh: { name: 'Ek Hesap' } });
    const m = openPayModel(d, 'kmh:kmh', ctx)!;
    expect([m.title, m.name, m.balanceText, wholeBalanceText(m)]).toEqual([
      "KMH'ye ödeme",
      'Ek Hesap',
      '₺3.000,00',
      '3000,00',
    ]);
    expect(openPayAfterText(m, '5.000')).toBe('Ödemeden sonra bakiye ₺0,00. ');
    const r = openPaySubmit(m, { amount: '5.000', date: TODAY, id: 'x' }, TODAY);
    if (!r.ok) throw new Error(r.error);
    expect(r.change(d).portfolio.overdrafts![0].account.balance_snapshots).toEqual([
      { as_of: TODAY, amount: 0, entered_by: 'user' },
    ]);
  });

  it('takes a foreign debt in its own unit and refuses the usual faults', () => {
    const d = data({
      personal_debts: [{ debt: { id: 'e', counterparty: 'Eva', unit: 'EUR', principal: 50_000, open_ended: true } }],
    });
    const m = openPayModel(d, 'kisi:e', ctx)!;
    expect([m.name, m.balanceText, m.prefix]).toEqual(['Eva', '500 EUR', '€']);
    const r = openPaySubmit(m, { amount: '120,5', date: TODAY, id: 'x' }, TODAY);
    if (!r.ok) throw new Error(r.error);
    expect(r.change(d).portfolio.personal_debts![0].payments).toEqual([
      { id: 'x', paid_on: TODAY, amount: 12_050 },
    ]);
    expect(openPaySubmit(m, { amount: '', date: TODAY, id: 'x' }, TODAY)).toEqual({
      ok: false,
      error: 'Ödediğin tutarı yaz',
    });
    expect(openPaySubmit(m, { amount: '0', date: TODAY, id: 'x' }, TODAY)).toEqual({
      ok: false,
      error: 'Tutar 0 olamaz',
    });
    expect(openPayModel(d, 'kisi:yok', ctx)).toBeNull();
  });

  it('reads grams with the gold rule, prefilled or typed: "20,000" is twenty grams', () => {
    const gold = (debt: object) =>
      data({ personal_debts: [{ debt: { id: 'g', unit: 'XAU_G', open_ended: true, ...debt } as never }] });
    const d = gold({ principal: 20_500 });
    const m = openPayModel(d, 'kisi:g', ctx)!;
    expect([m.balanceText, wholeBalanceText(m)]).toEqual(['20,5 gr', '20,5']);
    const paid = (amount: string) => {
      const r = openPaySubmit(m, { amount, date: TODAY, id: 'x' }, TODAY);
      if (!r.ok) throw new Error(r.error);
      return r.change(d).portfolio.personal_debts![0].payments![0].amount;
    };
    expect([paid(wholeBalanceText(m)), paid('20,000'), paid('20,500'), paid('1.250 gr')]).toEqual([
      20_500, 20_000, 20_500, 1_250_000,
    ]);
    expect(wholeBalanceText(openPayModel(gold({ principal: 20_000 }), 'kisi:g', ctx)!)).toBe('20');
    const scheduled = gold({
      principal: 20_000,
      open_ended: false,
      installment_amount: 5_000,
      count: 4,
      first_date: '2026-11-01',
    });
    expect(openPayModel(scheduled, 'kisi:g', ctx)!.line).toBe(
      'Kişiye borç · 4 taksit; ödediğin tutar kalan borçtan düşer',
    );
  });
});

describe('statement form', () => {
  // Statement day 5, due ten days later; 2026-11-05 is a Thursday, its tenth day a Sunday.
  const withNovember = () =>
    data(
      { cards: [cardEntry('k', 5, 'offset_days', 10, [statement('s-nov', '2026-11-05', 1_000_000)])] },
      { k: { name: 'Kart' } },
    );
  const model = (d: AppData) => {
    const m = statementFormModel(d, 'k', ctx);
    if (m.kind !== 'card') throw new Error(m.kind);
    return m;
  };

  it('proposes the next period and a due date moved off the weekend', () => {
    const m = model(withNovember());
    expect(m.suggested).toBe('2026-12-05');
    expect(suggestedDue(m, '2026-11-05')).toBe('2026-11-16');
    expect(repeatsPeriod(m, '2026-11-05')).toBe(true);
    expect(repeatsPeriod(m, '2026-12-05')).toBe(false);
  });

  it('shows all errors together and saves nothing', () => {
    const m = model(withNovember());
    const r = statementSubmit(m, {
      cut: '2026-11-10',
      due: '2026-11-01',
      amount: 'abc',
      minimum: '',
      rate: '120',
      id: 'n',
    });
    expect(r).toEqual({
      ok: false,
      errors: {
        due: 'Son ödeme kesimden önce olamaz',
        amount: 'Tutar okunamadı',
        rate: "Oran %100'den büyük olamaz",
      },
    });
    expect(statementSubmit(m, { cut: '', due: '', amount: '', minimum: '', rate: null, id: 'n' })).toEqual({
      ok: false,
      errors: { cut: 'Kesim tarihini seç', amount: 'Dönem borcunu yaz', due: 'Son ödeme tarihini seç' },
    });
  });

  it('replaces a repeated period keeping its id, logs the correction and adds a new rate', () => {
    const d = withNovember();
    const m = model(d);
    const r = statementSubmit(m, {
      cut: '2026-11-05',
      due: '2026-11-16',
      amount: '12.450',
      minimum: '',
      rate: '4,25',
      id: 'new',
    });
    if (!r.ok) throw new Error(JSON.stringify(r.errors));
    const once = r.change(d);
    const twice = r.change(once);
    expect(twice.portfolio.cards![0].account.statements).toEqual([
      statement('s-nov', '2026-11-05', 1_245_000),
    ]);
    expect(twice.portfolio.cards![0].rates).toHaveLength(2);
    // The replaced statement was never logged: it is logged first, so the correction shows.
    const history = (d: AppData) => detailModel(d, 'k', ctx)!.ekstreGecmisi!.map((h) => [h.amount, h.not, h.eski]);
    expect(history(once)).toEqual([
      ['₺12.450,00', 'Düzeltme · 14 Kas girildi', false],
      ['₺10.000,00', 'Girildi', true],
    ]);
    expect(history(twice)).toHaveLength(3);
  });

  it('stores a due date only when it departs from the rule, and hints the minimum', () => {
    const m = model(withNovember());
    const r = statementSubmit(m, { cut: '2026-12-05', due: '2026-12-20', amount: '100', minimum: '', rate: null, id: 'n' });
    if (!r.ok) throw new Error('refused');
    expect(r.change(withNovember()).portfolio.cards![0].account.statements[1].due_date).toBe('2026-12-20');
    expect(minimumHint(m, '12.450', '2026-12-05')).toMatch(/^Boş bırakırsan tahmini ₺[\d.,]+ \(yaklaşık\) kullanılır$/);
    expect(minimumHint(m, '', '2026-12-05')).toBe('İsteğe bağlı');
  });

  it('turns away a supplementary card and an unknown one', () => {
    const d = data({
      cards: [cardEntry('k', 5, 'offset_days', 10), cardEntry('ek', 5, 'offset_days', 10, [], { parent_card_id: 'k' })],
    });
    expect(statementFormModel(d, 'ek', ctx).kind).toBe('supplementary');
    expect(statementFormModel(d, 'yok', ctx).kind).toBe('missing');
  });
});

describe('records that go together', () => {
  // A main card, its supplementary card, and a purchase charged to the supplementary card.
  const family = () =>
    data(
      {
        cards: [cardEntry('ana', 5, 'offset_days', 10), cardEntry('ek', 5, 'offset_days', 10, [], { parent_card_id: 'ana' })],
        obligations: [obligation('taksit', { kind: 'installment', source_id: 'ek', count: 6 })],
        personal_debts: [{ debt: { id: 'pd', counterparty: 'Ayşe', unit: 'TRY', principal: 100, open_ended: true } }],
      },
      { ana: { name: 'Ana' }, ek: { name: 'Ek' } },
    );

  it('follows dependants however deep, for archive and trash alike', () => {
    const d = family();
    expect(dependantsOf(d.portfolio, 'ana')).toEqual(['ek', 'taksit']);
    const archived = archiveRecord(d, 'ana', true, TODAY);
    expect(visiblePortfolio(archived).obligations).toEqual([]);
    const trashed = trashRecord(d, 'ana', TODAY);
    expect(trashed.labels.taksit).toMatchObject({ silindi: TODAY, silindiIle: 'ana' });
  });

  it('names a record by label, own name, counterparty, then id', () => {
    const d = family();
    expect(['ana', 'taksit', 'pd', 'yok'].map((id) => displayName(d, id))).toEqual([
      'Ana',
      'taksit',
      'Ayşe',
      'yok',
    ]);
  });
});

describe('drawer forms', () => {
  it.each([
    [{ rate: '', date: TODAY, installment: null }, 'Aylık oranı yaz, ör. 4,25'],
    [{ rate: 'abc', date: TODAY, installment: null }, 'Aylık oranı yaz, ör. 4,25'],
    [{ rate: '4,25', date: '', installment: null }, 'Geçerlilik tarihini seç'],
    [{ rate: '4,25', date: TODAY, installment: 'x' }, 'Taksit tutarını sayı olarak yaz'],
    [{ rate: '4,25', date: TODAY, installment: '₺0' }, 'Taksit tutarı sıfır olamaz'],
  ])('rate form %j → %s', (input, error) => {
    expect(rateFormSubmit({ ref: 'k', ...input })).toEqual({ ok: false, error });
  });

  it('reads a rate with a loan installment, and a limit', () => {
    expect(rateFormSubmit({ ref: 'k', rate: '%3,5', date: TODAY, installment: '8.750,50 TL' })).toEqual({
      ok: true,
      rate: { ref: 'k', rate_monthly_bp: 350, valid_from: TODAY, installment_amount: 875_050 },
    });
    expect(limitFormSubmit('₺150.000')).toEqual({ ok: true, value: 15_000_000 });
    expect(limitFormSubmit('0')).toEqual({ ok: false, error: 'Limit sıfır olamaz' });
    expect(limitFormSubmit('-5')).toEqual({ ok: false, error: 'Kart limitini yaz, ör. 150.000' });
  });
});
