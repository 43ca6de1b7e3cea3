import { describe, expect, it } from 'vitest';
import type { CardAccount } from '../model';
import { makeContext, withPortfolioHolidays } from '../rules';
import { adviseCard, exclusionText } from './index';
import { card, ctx, paid, statement, terms } from '../../test-support/portfolio.fixture';

// Cards cut on the 11th and due on the 21st; limit 50,000 TL, last statement 10,000 TL.
const account = (source_id: string, extra: Partial<CardAccount> = {}): CardAccount =>
  card(source_id, {
    terms: [terms(11, 'fixed_day', 21)],
    statements: [statement(`${source_id}-s`, '2026-11-11', 1_000_000)],
    ...extra,
  }).account;

describe('adviseCard', () => {
  it('a purchase on the cut day is on that statement; the next day waits a month more', () => {
    const cards = [account('a')];
    const on11 = adviseCard(cards, { amount: 100_000, date: '2026-11-11' }, ctx, []);
    expect(on11.best).toEqual({
      source_id: 'a',
      statement_date: '2026-11-11',
      due_date: '2026-11-23',
      days: 12,
      available: 4_000_000,
      available_after: 3_900_000,
      status: 'estimated',
    });
    const on12 = adviseCard(cards, { amount: 100_000, date: '2026-11-12' }, ctx, []);
    expect(on12.best).toMatchObject({
      statement_date: '2026-12-11',
      due_date: '2026-12-21',
      days: 39,
    });
  });

  it("moves the due date past the user's own closed days given with the portfolio", () => {
    const holiday = { date: '2026-12-21', name: 'Kapalı', closes_banks: true };
    const calc = withPortfolioHolidays(makeContext(ctx.today), { custom_holidays: [holiday] });
    expect(withPortfolioHolidays(makeContext(ctx.today), { custom_holidays: [holiday] })).toBe(
      calc,
    );
    const advice = adviseCard([account('a')], { amount: 100_000, date: '2026-11-12' }, calc, []);
    expect(advice.best).toMatchObject({ due_date: '2026-12-22', days: 40 });
  });

  it('ranks by days, then free limit, then id', () => {
    const cards = [
      account('b'),
      account('a'),
      account('roomy', { limit: 9_000_000 }),
      account('later', { terms: [terms(12, 'fixed_day', 22)] }),
    ];
    const advice = adviseCard(cards, { amount: 100_000, date: '2026-11-12' }, ctx, []);
    expect(advice.options.map((o) => [o.source_id, o.days])).toEqual([
      ['roomy', 39],
      ['a', 39],
      ['b', 39],
      ['later', 11],
    ]);
    expect(advice.best?.source_id).toBe('roomy');
    expect(advice).toMatchObject({ date: '2026-11-12', amount: 100_000, excluded: [] });
  });

  it('excludes the cards it cannot advise, with the reason', () => {
    const cards = [
      account('pasif', { inactive: true }),
      account('limitsiz', { limit: null }),
      account('bilinmez', { statements: [] }),
      account('dolu', { limit: 1_499_999 }),
      account('kesimsiz', { terms: [], statements: [statement('u', null, 1_000_000)] }),
      account('kuralsiz', { terms: [terms(11, null, null)] }),
      account('ek', { parent_card_id: 'dolu' }),
    ];
    const payments = [paid('card|dolu|2026-11', '2026-11-13', 500_000)];
    const advice = adviseCard(cards, { amount: 1_000_000 }, ctx, payments);
    expect(advice.date).toBe('2026-11-14');
    expect(advice.best).toBeNull();
    expect(advice.excluded).toEqual([
      { source_id: 'pasif', reason: 'inactive', available: null },
      { source_id: 'limitsiz', reason: 'limit_missing', available: null },
      { source_id: 'bilinmez', reason: 'debt_unknown', available: null },
      { source_id: 'dolu', reason: 'insufficient_limit', available: 999_999 },
      { source_id: 'kesimsiz', reason: 'terms_missing', available: null },
      { source_id: 'kuralsiz', reason: 'due_rule_missing', available: null },
    ]);
    expect(advice.excluded.map(exclusionText)).toEqual([
      'pasif kart',
      'limit eksik',
      'borcu bilinmiyor',
      'limit yetmiyor (kullanılabilir yaklaşık ₺10.000)',
      'kesim günü eksik',
      'son ödeme kuralı eksik',
    ]);
  });

  it('a free limit of 4,999.99 TL does not cover 5,000.00 TL', () => {
    const cards = [account('a', { limit: 1_499_999 })];
    expect(adviseCard(cards, { amount: 500_000 }, ctx, []).excluded).toEqual([
      { source_id: 'a', reason: 'insufficient_limit', available: 499_999 },
    ]);
    expect(adviseCard(cards, { amount: 499_999 }, ctx, []).best?.available_after).toBe(0);
    expect(exclusionText({ reason: 'insufficient_limit', available: null })).toBe('limit yetmiyor');
  });

  it('offers only the profile and cards asked for; no profile counts as individual', () => {
    const cards = [account('bireysel'), account('ticari', { tax_profile: 'commercial' })];
    const ids = (request: object) =>
      adviseCard(cards, { amount: 0, ...request }, ctx, []).options.map((o) => o.source_id);
    expect(ids({ tax_profile: 'individual' })).toEqual(['bireysel']);
    expect(ids({ tax_profile: 'commercial' })).toEqual(['ticari']);
    expect(ids({ source_ids: ['ticari'] })).toEqual(['ticari']);
  });

  it('refuses a bad amount or date', () => {
    expect(() => adviseCard([], { amount: -1 }, ctx, [])).toThrow('amount negatif olamaz');
    expect(() => adviseCard([], { amount: 1, date: '2026-02-30' }, ctx, [])).toThrow(
      'geçersiz tarih: 2026-02-30',
    );
  });
});
