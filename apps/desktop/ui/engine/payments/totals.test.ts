import { describe, expect, it } from 'vitest';
import { totalsText } from '../core';
import { DURUM_ORDER, rowStatus, totals, TotalsError, type TotalsPart } from './index';

describe('totals', () => {
  it('exact, unverified and unknown make an incomplete subtotal', () => {
    const t = totals([
      { amount: 100, status: 'exact' },
      { amount: 50, status: 'unverified' },
      { amount: null, status: 'unknown' },
    ]);
    expect(t).toEqual({
      total: 150,
      status: 'INCOMPLETE',
      exact_part: 100,
      estimated_part: 50,
      unknown_count: 1,
      item_count: 3,
      is_subtotal: true,
      empty: false,
      verified_by: null,
      bank_verified: false,
      verification: { user: 0, bank: 0, import: 0, none: 2 },
    });
  });

  it.each<[string, TotalsPart[], string]>([
    ['no parts', [], 'EXACT'],
    ['exact only', [{ amount: 5, status: 'exact' }], 'EXACT'],
    ['an estimate of zero still estimates', [{ amount: 5, status: 'exact' }, { amount: 0, status: 'estimated' }], 'ESTIMATED'],
    ['unknown even without amount status', [{ amount: undefined, status: 'exact' }], 'INCOMPLETE'],
  ])('status: %s', (_name, parts, status) => {
    expect(totals(parts).status).toBe(status);
  });

  it('an empty list is an exact zero', () => {
    expect(totals([])).toMatchObject({ total: 0, empty: true, is_subtotal: false, bank_verified: false });
  });

  it.each<[string, TotalsPart[], string | null, boolean]>([
    ['all bank', [{ amount: 1, status: 'exact', verified_by: 'bank' }, { amount: 2, status: 'exact', verified_by: 'bank' }], 'bank', true],
    ['bank and user', [{ amount: 1, status: 'exact', verified_by: 'bank' }, { amount: 2, status: 'exact', verified_by: 'user' }], 'mixed', false],
    ['bank and none', [{ amount: 1, status: 'exact', verified_by: 'bank' }, { amount: 2, status: 'exact' }], 'mixed', false],
    ['none carry one', [{ amount: 1, status: 'exact' }], null, false],
    [
      'bank plus an unknown part',
      [{ amount: 1, status: 'exact', verified_by: 'bank' }, { amount: null, status: 'unknown', verified_by: 'user' }],
      'bank',
      false,
    ],
  ])('verification: %s', (_name, parts, by, bank) => {
    const t = totals(parts);
    expect(t.verified_by).toBe(by);
    expect(t.bank_verified).toBe(bank);
  });

  it('lists parts on request with their buckets', () => {
    const t = totals(
      [
        { amount: 10, status: 'exact', ref: 'a', verified_by: 'import' },
        { amount: null, status: 'unknown', ref: 'b' },
        { amount: 3, status: 'estimated' },
      ],
      { withParts: true },
    );
    expect(t.parts).toEqual([
      { amount: 10, status: 'exact', bucket: 'exact', ref: 'a', verified_by: 'import' },
      { amount: null, status: 'unknown', bucket: 'unknown', ref: 'b' },
      { amount: 3, status: 'estimated', bucket: 'estimated' },
    ]);
    expect(t.verification).toEqual({ user: 0, bank: 0, import: 1, none: 1 });
    expect('parts' in totals([])).toBe(false);
  });

  // A portfolio whose sum left the range failed every screen that showed the total.
  it('sums beyond 2^53 in the buckets; an unholdable total says so in place of the figure', () => {
    const max = Number.MAX_SAFE_INTEGER;
    expect(totals([{ amount: max - 1, status: 'exact' }, { amount: 1, status: 'estimated' }]).total).toBe(max);
    const over = totals([{ amount: max, status: 'exact' }, { amount: 1, status: 'estimated' }]);
    expect(over).toMatchObject({ total: 0, exact_part: 0, estimated_part: 0, status: 'INCOMPLETE', is_subtotal: true, hata: 'Tutar hesaplanamadı' });
    expect(totalsText(over)).toBe('Tutar hesaplanamadı');
  });

  it.each<[TotalsPart, string, string]>([
    [{ amount: 5, status: 'unknown' }, 'unknown_with_amount', 'kalem 1: unknown durumunda tutar olamaz'],
    [{ amount: 5, status: 'bogus' }, 'invalid_status', 'kalem 1: geçersiz durum bogus'],
  ])('raises TotalsError for %j', (part, code, message) => {
    let err: unknown;
    try {
      totals([{ amount: 1, status: 'exact' }, part]);
    } catch (e) {
      err = e;
    }
    expect(err).toBeInstanceOf(TotalsError);
    expect(err).toMatchObject({ name: 'TotalsError', code, message });
  });

  it('checks amounts with the part index in the field name', () => {
    expect(() => totals([{ amount: -1, status: 'exact' }])).toThrow('items[0].amount negatif olamaz');
    expect(() => totals([{ amount: 1, status: 'exact' }, { amount: 0.5, status: 'estimated' }])).toThrow(
      'items[1].amount tam sayı değil: 0.5',
    );
  });
});

describe('rowStatus', () => {
  const today = '2026-11-14';
  const yesterday = '2026-11-13';
  it.each<[string, boolean, string | null, string, number | null, string, string]>([
    ['paid beats everything', true, yesterday, 'loan', null, 'unknown', 'paid'],
    ['past overdraft charge, amount known', false, yesterday, 'overdraft', 100, 'exact', 'estimated'],
    ['past overdraft charge, amount unknown', false, yesterday, 'overdraft', null, 'unknown', 'missing'],
    ['future overdraft charge', false, today, 'overdraft', 100, 'exact', 'exact'],
    ['past loan installment', false, yesterday, 'loan', 100, 'exact', 'overdue'],
    ['past loan installment, amount unknown', false, yesterday, 'loan', null, 'unknown', 'overdue'],
    ['past card item, amount known', false, yesterday, 'card', 100, 'estimated', 'overdue'],
    ['past card item, amount unknown', false, yesterday, 'card', null, 'unknown', 'missing'],
    ['due today is not overdue', false, today, 'loan', 100, 'exact', 'exact'],
    ['no due date', false, null, 'recurring', 100, 'exact', 'exact'],
    ['amount unknown', false, today, 'recurring', null, 'unknown', 'missing'],
    ['estimated', false, today, 'card', 100, 'estimated', 'estimated'],
    ['unverified', false, today, 'card', 100, 'unverified', 'estimated'],
  ])('%s', (_name, paid, due, kind, amount, status, durum) => {
    expect(rowStatus(paid, due, kind, amount, status, today)).toBe(durum);
  });

  it('draws dots in a fixed order', () => {
    expect(DURUM_ORDER).toEqual(['overdue', 'exact', 'estimated', 'missing', 'paid']);
  });
});
