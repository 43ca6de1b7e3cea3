import { describe, expect, it } from 'vitest';
import { cardEntry, ctx, data, statement } from '../../test-support/views.fixture';
import { advisorModel, cutDayTable, overviewModel, readAmount, withTaxProfile } from './index';

// Today is Saturday 14 November 2026.
const cards = data(
  {
    owners: [
      { id: 'ben', name: 'Ben', color: null },
      { id: 'firma', name: 'Firma', color: '#ff0000' },
    ],
    cards: [
      { owner_id: 'ben', ...cardEntry('a', 3, 'fixed_day', 13, [statement('a1', '2026-11-03', 100_000)]) },
      // Cut on the 13th, due ten days later: both wait until 23 December from today.
      { owner_id: 'ben', ...cardEntry('b', 13, 'offset_days', 10, [statement('b1', '2026-11-13', 200_000)]) },
      {
        owner_id: 'firma',
        ...cardEntry('c', 13, 'offset_days', 10, [statement('c1', '2026-11-13', 300_000)], {
          tax_profile: 'commercial',
        }),
      },
      {
        owner_id: 'firma',
        ...cardEntry('c-ek', 13, 'offset_days', 10, [], { parent_card_id: 'c', limit: null }),
      },
      { owner_id: 'ben', ...cardEntry('eski', 20, 'offset_days', 10, [], { inactive: true }) },
      { owner_id: 'ben', ...cardEntry('yeni', 1, 'fixed_day', 1, [], { terms: [] }) },
    ],
  },
  { a: { name: 'Alfa', last4: '1234' }, c: { name: 'Şirket' } },
);

describe('cut-day table', () => {
  const groups = cutDayTable(cards, ctx);
  const rows = groups.flatMap((g) => g.rows);

  it('groups main cards by statement day, the cards without one last', () => {
    expect(groups.map((g) => [g.title, g.rows.map((r) => r.ref)])).toEqual([
      ["Ayın 1-7'si arası kesim", ['a']],
      ["Ayın 8-14'ü arası kesim", ['b', 'c']],
      ["Ayın 15-21'i arası kesim", ['eski']],
      ['Kesim günü eksik', ['yeni']],
    ]);
    expect(rows.find((r) => r.ref === 'a')).toMatchObject({ day: 3, due: '14 Ara', days: 30 });
  });

  it('marks every active card that ties on the longest wait, never an inactive one', () => {
    expect(rows.filter((r) => r.best).map((r) => r.ref)).toEqual(['b', 'c']);
    expect(rows.find((r) => r.ref === 'b')).toMatchObject({ due: '23 Ara', days: 39 });
    expect(rows.find((r) => r.ref === 'eski')).toMatchObject({ inactive: true, best: false });
  });

  it('writes missing figures as their words', () => {
    expect(rows.find((r) => r.ref === 'yeni')).toMatchObject({ due: null, days: null });
    const noLimit = cutDayTable(
      data({ cards: [cardEntry('x', 5, 'offset_days', 10, [], { limit: null })] }),
      ctx,
    )[0].rows[0];
    expect([noLimit.limit, noLimit.debt]).toEqual(['Limit eksik', 'Borç eksik']);
  });
});

describe('tax-profile filter', () => {
  it('keeps the main cards of the profile with their supplementary cards', () => {
    const ids = (d: typeof cards) => (d.portfolio.cards ?? []).map((c) => c.account.source_id);
    expect(ids(withTaxProfile(cards, 'commercial'))).toEqual(['c', 'c-ek']);
    expect(ids(withTaxProfile(cards, 'individual'))).toEqual(['a', 'b', 'eski', 'yeni']);
    expect(withTaxProfile(cards, null)).toBe(cards);
    const summary = overviewModel(withTaxProfile(cards, 'commercial'), ctx).kartOzeti!;
    expect(summary.limit).toBe('₺50.000');
  });
});

describe('calculator amount', () => {
  it.each([
    ['', null, false],
    ['₺ 50.000', 5_000_000, false],
    ['1.250,5 TL', 125_050, false],
    ['12,5tl', 1_250, false],
    ['-5', null, true],
    ['abc', null, true],
  ])('%j reads as %j', (text, amount, invalid) => {
    expect(readAmount(text)).toEqual({ amount, invalid });
  });
});

describe('advisor model', () => {
  it('ranks the cards with the days to the cut, and names every exclusion', () => {
    const m = advisorModel(cards, ctx, { amount: 100_000 });
    expect(m.options.map((o) => [o.ref, o.days, o.cut])).toEqual([
      ['b', 39, 29],
      ['c', 39, 29],
      ['a', 30, 19],
    ]);
    expect(m.options[0]).toMatchObject({ statement: '13 Ara', due: '23 Ara', owner: 'Ben' });
    expect(m.excluded).toEqual([
      { ref: 'eski', name: 'eski', reason: 'pasif kart' },
      { ref: 'yeni', name: 'yeni', reason: 'borcu bilinmiyor' },
    ]);
    expect(m.cardCount).toBe(5);
    expect(m.owners.map((o) => o.name)).toEqual(['Ben', 'Firma']);
  });

  it('excludes every card an amount above all limits, with the free limit', () => {
    const m = advisorModel(cards, ctx, { amount: 100_000_000, ownerId: 'firma' });
    expect(m.options).toEqual([]);
    expect(m.excluded).toEqual([
      { ref: 'c', name: 'Şirket', reason: 'limit yetmiyor (kullanılabilir yaklaşık ₺47.000)' },
    ]);
  });

  it('filters by tax profile and spending day', () => {
    const m = advisorModel(cards, ctx, { amount: null, taxProfile: 'individual', date: '2026-11-16' });
    expect(m.options.map((o) => [o.ref, o.days])).toEqual([
      ['b', 37],
      ['a', 28],
    ]);
  });
});
