import { describe, expect, it } from 'vitest';
import { demoData } from '../../demo/portfolio';
import { fromRecords, toRecords } from '../model';
import { detailModel, fxFormSubmit, overviewModel } from '../views';
import { convertToTry } from '../personal';
import { ctx, TODAY } from '../../test-support/views.fixture';
import { setFxRate } from './fx';

const info = (d: ReturnType<typeof demoData>, id: string, label: string) =>
  detailModel(d, id, ctx)!.info.find((i) => i.label === label)!.value;

describe('a rate the user enters', () => {
  const bare = () => {
    const d = demoData();
    d.portfolio.fx_rates = [];
    return d;
  };

  it('values a dollar debt that had no rate, and stays after a save and a new read', () => {
    const d = bare();
    expect(info(d, 'dolar', 'TL karşılığı')).toBe('Kur eksik');
    expect(detailModel(d, 'dolar', ctx)!.suggestion).toEqual({ text: 'Kuru güncelle', action: 'fx' });
    const r = fxFormSubmit({ unit: 'USD', rate: '41,50', date: '2026-11-13', today: TODAY });
    if (!r.ok) throw new Error(r.error);
    const next = fromRecords(toRecords(setFxRate(d, r.rate)));
    const expected = convertToTry(50_000, 'USD', next.portfolio.fx_rates!, TODAY, TODAY, ctx.rules);
    expect(expected.amount).toBe(2_075_000);
    expect(info(next, 'dolar', 'TL karşılığı')).toBe('≈ ₺20.750,00');
    expect(info(next, 'dolar', 'Kullanılan kur')).toBe('1 USD = ₺41,50 · 13 Kas');
    expect(detailModel(next, 'dolar', ctx)!.suggestion).toBeNull();
    const row = overviewModel(next, ctx).groups.flatMap((g) => g.rows).find((x) => x.ref === 'dolar');
    expect(row).toMatchObject({ amount: '≈ ₺20.750', muted: false });
  });

  it('prices gold by the gram, replaces the user’s own rate of the same day, and says when it is old', () => {
    const d = setFxRate(
      setFxRate(bare(), { unit: 'XAU_G', rate_try: 300_000, as_of: '2026-11-01', source: 'user' }),
      { unit: 'XAU_G', rate_try: 321_540, as_of: '2026-11-01', source: 'user' },
    );
    expect(d.portfolio.fx_rates).toHaveLength(1);
    expect(detailModel(d, 'altin', ctx)!.fx).toBe('XAU_G');
    expect(info(d, 'altin', 'Kullanılan gram fiyatı')).toBe('1 gr altın = ₺3.215,40 · 1 Kas · eski, güncelle');
    expect(info(d, 'altin', 'TL karşılığı')).toBe('≈ ₺64.308,00');
    expect(detailModel(d, 'altin', ctx)!.suggestion).toEqual({ text: 'Gram fiyatını güncelle', action: 'fx' });
  });

  it.each([
    [{ rate: '', date: TODAY }, '1 USD için TL kurunu yaz, ör. 41,50'],
    [{ rate: '0', date: TODAY }, 'Kur sıfır olamaz'],
    [{ rate: '41,50', date: '2026-11-15' }, 'Tarih bugünden sonra olamaz'],
    [{ rate: '41,50', date: '' }, 'Tarihi seç'],
  ])('refuses %o', (input, error) => {
    expect(fxFormSubmit({ unit: 'USD', today: TODAY, ...input })).toEqual({ ok: false, error });
  });
});
