import { describe, expect, it } from 'vitest';
import { demoData } from '../../demo/portfolio';
import { itemId } from '../model';
import type { Payment } from '../model';
import { cardEntry, ctx, data, obligation, payCard, statement } from '../../test-support/views.fixture';
import { statementHistory } from './histories';
import {
  activityEvents,
  billStats,
  billsSummary,
  detailModel,
  filterStatementEntryList,
  findPayableItem,
  overviewModel,
  searchIndex,
  searchResults,
  statementEntryList,
} from './index';

const demo = demoData();
const overview = overviewModel(demo, ctx);
const groupRow = (o: typeof overview, ref: string) =>
  o.groups.flatMap((g) => g.rows).find((r) => r.ref === ref)!;

describe('overview', () => {
  it('shows a card’s overdue period, not its newer one', () => {
    const d = data({
      cards: [
        cardEntry('c', 5, 'offset_days', 10, [
          statement('okt', '2026-10-05', 100_000),
          statement('kas', '2026-11-05', 250_000),
        ]),
      ],
    });
    const [row] = overviewModel(d, ctx).cards;
    expect(row).toMatchObject({ amount: '₺1.000', overdue: true, due: '15 Eki' });
  });

  it('counts installments of a card purchase left to bill at the last statement', () => {
    // Six installments from 12 September; the last statement, of 12 November, billed three.
    expect(groupRow(overview, 'telefonTaksit')).toMatchObject({
      sub: '3 taksit kaldı · ₺2.500/ay',
      tag: 'Karta yansır',
      muted: true,
      amount: '₺2.500',
    });
    expect(groupRow(overview, 'mobilya')).toMatchObject({
      sub: '9 taksit kaldı · ₺4.200/ay',
      amount: '₺37.800',
    });
  });

  it('gives a foreign-currency debt without a rate "Kur eksik", muted', () => {
    const d = demoData();
    d.portfolio.fx_rates = [];
    expect(groupRow(overviewModel(d, ctx), 'dolar')).toMatchObject({
      amount: 'Kur eksik',
      muted: true,
      sub: '500 USD · Vadesiz',
    });
    expect(groupRow(overview, 'dolar')).toMatchObject({
      amount: '≈ ₺20.750',
      muted: false,
      note: '1 USD = ₺41,50 · 13 Kas',
    });
  });

  it('writes the rows and totals of every group', () => {
    expect(overview.groups.map((g) => [g.id, g.title, g.total])).toEqual([
      ['hesap', 'Hesaplar (KMH)', '₺18.500'],
      ['kredi', 'Krediler', '₺66.589 (yaklaşık)'],
      ['taksit', 'Taksitler', '₺37.800'],
      ['cek', 'Çek / Senet', '₺37.000'],
      ['kisi', 'Kişiye borç', '₺108.058 (yaklaşık)'],
      ['duzenli', 'Düzenli ödemeler', '₺19.190 (yaklaşık)'],
    ]);
    expect(overview.groups.at(-1)!.totalNote).toBe('aylık');
    expect(groupRow(overview, 'kmh').sub).toBe('Faiz kesilecek 1 Ara · ₺1.022 (yaklaşık)');
    expect(groupRow(overview, 'kredi')).toMatchObject({
      sub: '8 taksit kaldı · ₺8.500/ay',
      icon: 'loan',
    });
    expect(groupRow(overview, 'cek')).toMatchObject({
      name: 'Çek · Tedarikçi çeki',
      sub: 'Vade 30 Kas',
      icon: 'cheque',
    });
    expect(groupRow(overview, 'internet')).toMatchObject({
      tag: 'Gecikti',
      late: true,
      sub: 'Aylık · Sonraki 14 Ara',
    });
    expect(groupRow(overview, 'ahmet').sub).toBe('Sonraki 30 Kas');
    expect(groupRow(overview, 'ayse')).toMatchObject({ sub: 'Vadesiz', amount: '₺8.000' });
  });

  it('summarises the cards and their limits', () => {
    expect(overview.kartlar).toEqual({ total: '₺28.650 (yaklaşık)', count: 3, unknown: 1 });
    expect(overview.kartOzeti).toMatchObject({
      limit: '₺140.000',
      missingLimit: 1,
      usedText: '%20 dolu',
      over: null,
    });
    const bonus = overview.cards.find((c) => c.ref === 'bonus')!;
    expect(bonus).toMatchObject({
      waiting: true,
      limitMissing: true,
      amount: 'Tutar eksik',
      available: null,
    });
    expect(overview.cards[0]).toMatchObject({
      ref: 'is',
      minimum: '₺1.245 (yaklaşık)',
      owner: 'Örnek Ltd.',
      used: 0.1556,
    });
    expect(overviewModel(data({}), ctx)).toMatchObject({
      kartlar: null,
      kartOzeti: null,
      groups: [],
      empty: true,
    });
  });

  it('builds the analysis figures', () => {
    const a = overview.analiz;
    expect(a.dagilim.map((s) => s.id)).toEqual([
      'card',
      'overdraft',
      'loan',
      'installment',
      'cheque',
      'personal',
    ]);
    expect(a.dagilim.reduce((s, x) => s + x.share, 0)).toBeCloseTo(1, 6);
    expect(a.dagilimEksik).toBe(1);
    expect(a.aylar).toHaveLength(12);
    expect(a.aylar[0]).toMatchObject({ month: '2026-12', heavy: true });
    expect(a.siralama[0]).toMatchObject({ ref: 'kmh', name: 'Ek Hesap' });
    expect(a.siralama[0].rate).toMatch(/^aylık %/);
    expect(a.disarida).toEqual([
      { ref: 'sahsi', name: 'Şahsi Kart', reason: 'oran eksik' },
      { ref: 'bonus', name: 'Bonus', reason: 'oran eksik' },
    ]);
  });
});

describe('detail', () => {
  it('describes a card with its next payment and limit', () => {
    const m = detailModel(demo, 'is', ctx)!;
    expect(m.info.map((r) => `${r.label}: ${r.value}`)).toEqual([
      'Banka: Ziraat Bankası',
      'Son 4 hane: 4821',
      'Profil: Örnek Ltd.',
      'Program: Bankkart',
      'Kart ağı: Mastercard',
      'Tür: Ticari',
      'Limit: ₺80.000,00',
      'Kesim günü: Her ayın 5. günü',
      'Son ödeme: Kesimden 10 gün sonra',
      'Asgari oranı: %10',
      'Faiz oranı: Aylık %4,25',
    ]);
    expect(m.next).toMatchObject({
      item_ref: 'card|is|2026-11',
      amount: 1_245_000,
      due: '2026-11-16',
      overdue: false,
      minimum: 124_500,
    });
    expect(m.limit).toMatchObject({
      usedText: '%16 dolu',
      note: 'Son ekstreye göre; ekstreden sonraki harcamalar dahil değil',
    });
    expect(m).toMatchObject({
      typeLabel: 'Kart',
      canStatement: true,
      canRate: true,
      editKind: 'card',
      lastUpdate: '5 Kas',
    });
    expect(detailModel(demo, 'bonus', ctx)!.suggestion).toEqual({
      text: 'Faiz oranını ekle',
      action: 'rate',
    });
    expect(detailModel(demo, 'yok', ctx)).toBeNull();
  });

  it('describes debts of other kinds', () => {
    const usd = detailModel(demo, 'dolar', ctx)!;
    expect(usd.info.slice(1).map((r) => `${r.label}: ${r.value}`)).toEqual([
      'Borç: 500 USD',
      'Kalan: 500 USD',
      'TL karşılığı: ≈ ₺20.750,00',
      'Kullanılan kur: 1 USD = ₺41,50 · 13 Kas',
      'Vade: Vadesiz',
      'Faiz oranı: Yok',
    ]);
    expect(usd).toMatchObject({ next: null, nextNote: 'Vadesiz', editKind: 'personal_debt' });
    const phone = detailModel(demo, 'telefonTaksit', ctx)!;
    expect(phone).toMatchObject({
      next: null,
      nextNote: 'Karta yansır; kartın ekstresiyle ödenir',
      editKind: 'installment',
    });
    expect(phone.info.map((r) => r.label)).toEqual([
      'Profil',
      'Tutar',
      'Sıklık',
      'Taksit sayısı',
      'İlk tarih',
      'Ödendiği yer',
    ]);
    const loan = detailModel(demo, 'kredi', ctx)!;
    expect(loan.info.find((r) => r.label === 'Taksitler')!.value).toBe('4 / 12 ödendi');
    expect(loan).toMatchObject({
      isLoan: true,
      next: { item_ref: 'installment|kredi|5', overdue: false },
    });
    const su = detailModel(demo, 'su', ctx)!;
    expect(su.history[0]).toMatchObject({
      id: 'ornek-su-12',
      label: 'Ödeme',
      amount: '₺1.210,00',
      muted: false,
    });
    expect(detailModel(demo, 'internet', ctx)!.next).toMatchObject({
      item_ref: 'recurring|internet|2026-11-13',
      overdue: true,
    });
  });

  it('describes an overdraft account and a card limit read from the current debt', () => {
    const od = detailModel(demo, 'kmh', ctx)!;
    expect(od.info.map((r) => `${r.label}: ${r.value}`)).toEqual([
      'Banka: İş Bankası',
      'Profil: Kişisel',
      'Kullanılan tutar: ₺18.500,00',
      'Faiz kesildiği gün: Her ay, ayın 1. günü',
      'Faiz oranı: Aylık %4,25',
    ]);
    expect(od).toMatchObject({
      typeLabel: 'Hesap (KMH)',
      editKind: 'overdraft',
      canRate: true,
      next: { item_ref: 'overdraft|kmh|2026-12-01' },
    });
    const d = demoData();
    d.portfolio.cards![1].account.balance_snapshots = [
      { as_of: '2026-11-13', amount: 1_000_000, entered_by: 'user' },
    ];
    expect(detailModel(d, 'sahsi', ctx)!.limit).toMatchObject({
      debt: '₺10.000,00',
      available: '₺50.000,00',
      note: 'Girdiğin güncel borca göre (13 Kas); sonraki ödemeler düşüldü',
    });
  });

  it('marks reversed payments and reversals in the history', () => {
    const d = demoData();
    const target = itemId({ kind: 'recurring', id: 'kira', date: '2026-11-25' });
    const pay: Payment = {
      id: 'p',
      target_type: 'obligation_item',
      target_id: target,
      paid_on: '2026-11-12',
      kind: 'full',
      amount: 1_500_000,
    };
    const undo: Payment = {
      id: 'r',
      target_type: 'obligation_item',
      target_id: target,
      paid_on: '2026-11-13',
      kind: 'reversal',
      amount: null,
      reverses: 'p',
    };
    d.portfolio.payments = [...d.portfolio.payments!, pay, undo];
    expect(detailModel(d, 'kira', ctx)!.history).toEqual([
      {
        id: 'r',
        iso: '2026-11-13',
        date: '13 Kas',
        label: 'Geri alındı',
        amount: null,
        muted: true,
      },
      {
        id: 'p',
        iso: '2026-11-12',
        date: '12 Kas',
        label: 'Tamamı ödendi · geri alındı',
        amount: '₺15.000,00',
        muted: true,
      },
    ]);
    const events = activityEvents(d, ctx).filter((e) => e.ref === 'kira');
    expect(events.map((e) => [e.id, e.type, e.label, e.muted])).toEqual([
      ['pay-r', 'geri', 'Ödeme geri alındı', true],
      ['pay-p', 'odeme', 'Tamamı ödendi · sonra geri alındı', true],
    ]);
  });

  it('reads a correction in the statement history', () => {
    const rows = statementHistory(
      [
        {
          period_end: '2026-10-05',
          statement_amount: 100_000,
          minimum_amount: null,
          due_date: null,
          entered_at: '2026-10-06',
        },
        {
          period_end: '2026-10-05',
          statement_amount: 120_000,
          minimum_amount: 24_000,
          due_date: '2026-10-15',
          entered_at: '2026-10-08',
        },
      ],
      [
        statement('s1', '2026-10-05', 120_000),
        statement('s2', '2026-11-05', 90_000, { entered_by: 'import' }),
        statement('u', null, 5_000),
      ],
    );
    expect(rows).toEqual([
      {
        iso: '2026-11-05',
        donem: '5 Kas',
        amount: '₺900,00',
        minimum: null,
        due: null,
        not: 'İçe aktarıldı',
        eski: false,
      },
      {
        iso: '2026-10-05',
        donem: '5 Eki',
        amount: '₺1.200,00',
        minimum: '₺240,00',
        due: '15 Eki',
        not: 'Düzeltme · 8 Eki girildi',
        eski: false,
      },
      {
        iso: '2026-10-05',
        donem: '5 Eki',
        amount: '₺1.000,00',
        minimum: null,
        due: null,
        not: '6 Eki girildi',
        eski: true,
      },
      {
        iso: null,
        donem: 'Tarihsiz',
        amount: '₺50,00',
        minimum: null,
        due: null,
        not: 'Girildi',
        eski: false,
      },
    ]);
  });
});

describe('activity', () => {
  it('lists events up to today, newest first, with their ids and labels', () => {
    const d = demoData();
    d.portfolio.cards![0].account.balance_snapshots = [
      { as_of: '2026-11-10', amount: 500_000, entered_by: 'user' },
    ];
    d.portfolio.cards![0].rates = [
      { rate_monthly_bp: 425, valid_from: null },
      { rate_monthly_bp: 399, valid_from: '2026-11-01' },
    ];
    d.portfolio.cards![1].account.statements.push(statement('later', '2026-12-12', 1));
    d.labels.senet = { ...d.labels.senet, archived: true, updated_at: '2026-11-11' };
    const events = activityEvents(d, ctx);
    expect(events.every((e, i) => i === 0 || events[i - 1].date >= e.date)).toBe(true);
    expect(events.some((e) => e.id === 'st-later')).toBe(false);
    const byId = new Map(events.map((e) => [e.id, e]));
    expect(byId.get('cb-is-2026-11-10')).toMatchObject({
      type: 'bakiye',
      label: 'Güncel borç girildi',
      amount: '₺5.000,00',
    });
    expect(byId.get('cr-is-2026-11-01')).toMatchObject({
      type: 'oran',
      label: 'Faiz oranı aylık %3,99',
      name: 'İş Kartı',
    });
    expect(byId.get('ar-senet')).toMatchObject({
      type: 'arsiv',
      label: 'Arşivlendi',
      muted: true,
      dateText: '11 Kas',
    });
    expect(byId.get('pd-ayse-0')).toMatchObject({
      type: 'odeme',
      label: 'Ödeme',
      amount: '₺2.000,00',
      date: '2026-10-15',
    });
    expect(byId.get('st-is-2026-11')).toMatchObject({
      type: 'ekstre',
      label: 'Ekstre girildi',
      amount: '₺12.450,00',
    });
    expect(byId.get('pay-ornek-elektrik-0')).toMatchObject({
      ref: 'elektrik',
      label: 'Ödeme',
      date: '2025-11-18',
    });
  });
});

describe('search', () => {
  const index = searchIndex(demo, ctx);

  it('finds a card by the bank its label names', () => {
    const [cards] = searchResults(index, 'ziraat');
    expect(cards.grup).toBe('kart');
    expect(cards.sonuclar.map((e) => [e.baslik, e.alt])).toEqual([
      ['İş Kartı · Bankkart', 'Ziraat · •••• 4821 · Örnek Ltd.'],
    ]);
  });

  it('ranks title matches first and groups results in a fixed order', () => {
    const groups = searchResults(index, 'telefon');
    expect(groups.map((g) => g.title)).toEqual(['Taksitler', 'Düzenli ödemeler']);
    expect(searchResults(index, '  ')).toEqual([]);
    const su = searchResults(index, 'su');
    expect(su.find((g) => g.grup === 'duzenli')!.sonuclar[0].baslik).toBe('Su');
    const events = searchResults(index, 'ödeme', 3).find((g) => g.grup === 'hareket')!;
    expect(events.title).toBe('Hareketler');
    expect(events.sonuclar).toHaveLength(3);
    expect(searchResults(index, 'bonus')[0].sonuclar[0]).toMatchObject({
      baslik: 'Bonus',
      tutar: null,
    });
  });
});

describe('bills', () => {
  it('finds the water bill among the rising ones in the demonstration data', () => {
    const s = billsSummary(demo, ctx);
    expect(s.artanlar.map((a) => a.ref)).toEqual(['su']);
    const su = billStats(demo, ctx, 'su')!;
    expect(su.son).toEqual({ ay: '2026-11', tutar: 121_000 });
    expect(su.artis!.ort).toBe(56_833);
    expect(su.artis!.oran).toBeCloseTo(121_000 / 56_833 - 1, 9);
    expect(su.veri).toBe(13);
    expect(su).toMatchObject({ ad: 'Su', siklik: 'Aylık' });
    expect(su.aylar.at(-1)).toEqual({
      ay: '2026-11',
      planli: true,
      tutar: 121_000,
      tahmini: false,
      gecenYil: 38_000,
    });
    expect(su.son12).toBe(su.aylar.reduce((x, m) => x + (m.tutar ?? 0), 0));
    expect(su.ort3).toBe(93_000);
    expect(billStats(demo, ctx, 'elektrik')!.artis).toBeNull();
    expect(s.faturalar[0].ref).toBe('elektrik');
    expect(billStats(demo, ctx, 'kredi')).toBeNull();
  });

  it('does not count a rise that the same month of last year already had', () => {
    const amounts = [100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 150];
    const d = data({ obligations: [obligation('gaz', { first_date: '2025-11-10' })] });
    d.portfolio.payments = amounts.map((a, i) => ({
      id: `g${i}`,
      target_type: 'obligation_item' as const,
      target_id: itemId({
        kind: 'recurring',
        id: 'gaz',
        date: `${i < 2 ? 2025 : 2026}-${String(((10 + i) % 12) + 1).padStart(2, '0')}-10`,
      }),
      paid_on: '2026-11-10',
      kind: 'other' as const,
      amount: a * 100,
    }));
    // November 2025 had 100, November 2026 has 150: at most 1.4 times would be 140, so it counts.
    expect(billStats(d, ctx, 'gaz')!.artis).toMatchObject({ ort: 10_000 });
    d.portfolio.payments[0] = { ...d.portfolio.payments[0], amount: 12_000 };
    expect(billStats(d, ctx, 'gaz')!.artis).toBeNull();
  });
});

describe('payable items', () => {
  it('finds a card period with its statement target', () => {
    const item = findPayableItem(demo, ctx, 'card|sahsi|2026-11')!;
    expect(item).toMatchObject({
      ref: 'sahsi',
      kind: 'card',
      name: 'Şahsi Kart',
      due_date: '2026-11-23',
      remaining: 870_000,
      minimum_remaining: 174_000,
      minimum_status: 'exact',
      target_type: 'statement',
      target_id: itemId({ kind: 'card', source_id: 'sahsi', month: '2026-11' }),
    });
  });

  it('finds other items through the month views around them', () => {
    expect(findPayableItem(demo, ctx, 'installment|ahmet|2')).toMatchObject({
      kind: 'personal_debt',
      unit: 'TRY',
      debt_item_number: 2,
      due_date: '2026-12-30',
      target_type: 'obligation_item',
    });
    expect(findPayableItem(demo, ctx, 'overdraft|kmh|2026-12-01')).toMatchObject({
      kind: 'overdraft',
      target_type: 'overdraft',
      minimum_status: 'unknown',
    });
    expect(findPayableItem(demo, ctx, 'recurring|internet|2026-12-13')).toMatchObject({
      due_date: '2026-12-14',
      remaining: 65_000,
    });
    expect(findPayableItem(demo, ctx, 'installment|kredi|5')).toMatchObject({
      name: 'İhtiyaç Kredisi',
      remaining: 850_000,
    });
  });

  it.each(['bozuk', 'card|yok|2026-11', 'installment|kredi|40', 'recurring|kira|2026-11-26'])(
    'gives none for %s',
    (ref) => expect(findPayableItem(demo, ctx, ref)).toBeNull(),
  );
});

describe('statement-entry list', () => {
  it('offers main cards, waiting ones first, and filters them', () => {
    const d = demoData();
    d.portfolio.cards!.push(cardEntry('ek', 5, 'offset_days', 10, [], { parent_card_id: 'is' }));
    d.portfolio.cards!.unshift(
      cardEntry('eski', 5, 'offset_days', 10, [statement('e', '2026-11-05', 1)], {
        inactive: true,
      }),
    );
    d.portfolio.payments!.push(payCard('pe', 'eski', '2026-11', 1));
    const rows = statementEntryList(d, ctx);
    expect(rows.map((r) => [r.ref, r.not])).toEqual([
      ['bonus', 'Kesim geçti, ekstre bekleniyor'],
      ['is', 'Son ödeme 16 Kas'],
      ['sahsi', 'Son ödeme 23 Kas'],
      ['eski', 'Son ödeme 15 Ara'],
    ]);
    expect(rows[1]).toMatchObject({
      alt: 'Ziraat · •••• 4821 · Örnek Ltd.',
      sahip: 'ornek-ltd',
      pasif: false,
    });
    expect(filterStatementEntryList(rows, { q: 'yapı' }).map((r) => r.ref)).toEqual(['sahsi']);
    expect(
      filterStatementEntryList(rows, { q: 'kart', sahip: 'ornek-ltd' }).map((r) => r.ref),
    ).toEqual(['is']);
  });
});
