// Foreign-currency and gold amounts enter lira totals through the rate in force, always as an
// estimate, and flagged stale when the rate is older than the last business day allows.
import {
  addDays,
  checkMoney,
  divRound,
  formatMoney,
  shortDateText,
  toSafeNumber,
  UNITS,
  type AmountStatus,
} from '../core';
import type { DebtUnit, FxRate, Portfolio } from '../model';
import { previousBusinessDay, type RulesPackage } from '../rules';

export interface Conversion {
  amount: number | null;
  status: AmountStatus;
  rate: FxRate | null;
  reason?: 'rate_missing';
  stale: boolean;
}

function checkRate(rate: FxRate): FxRate {
  if (!Number.isSafeInteger(rate.rate_try) || rate.rate_try <= 0) {
    throw new RangeError(`kur pozitif olmalı: ${rate.unit} @ ${rate.as_of}`);
  }
  return rate;
}

/** One rate per date of the unit: a later entry replaces an earlier one, but "auto" never replaces "user". */
function ratesOf(rates: readonly FxRate[], unit: DebtUnit): Map<string, FxRate> {
  const byDate = new Map<string, FxRate>();
  for (const r of rates) {
    if (r.unit !== unit) continue;
    const held = byDate.get(r.as_of);
    if (held && held.source === 'user' && r.source === 'auto') continue;
    byDate.set(r.as_of, r);
  }
  return byDate;
}

export function rateOnOrBefore(
  rates: readonly FxRate[],
  unit: DebtUnit,
  date: string,
): FxRate | null {
  let best: FxRate | null = null;
  for (const r of ratesOf(rates, unit).values())
    if (r.as_of <= date && (!best || r.as_of > best.as_of)) best = r;
  return best && checkRate(best);
}

export function firstRateAfter(
  rates: readonly FxRate[],
  unit: DebtUnit,
  date: string,
  today: string,
): FxRate | null {
  let best: FxRate | null = null;
  for (const r of ratesOf(rates, unit).values()) {
    if (r.as_of > date && r.as_of <= today && (!best || r.as_of < best.as_of)) best = r;
  }
  return best && checkRate(best);
}

export function convertToTry(
  amount: number,
  unit: DebtUnit,
  rates: readonly FxRate[],
  date: string,
  today: string,
  rules: RulesPackage,
): Conversion {
  checkMoney(amount);
  if (unit === 'TRY') return { amount, status: 'exact', rate: null, stale: false };
  if (date > today) throw new RangeError(`kur tarihi bugünden sonra olamaz: ${date}`);
  const rate = rateOnOrBefore(rates, unit, date) ?? firstRateAfter(rates, unit, date, today);
  if (!rate)
    return { amount: null, status: 'unknown', rate: null, reason: 'rate_missing', stale: false };
  const value = toSafeNumber(
    divRound(BigInt(amount) * BigInt(rate.rate_try), BigInt(UNITS[unit].minor)),
  );
  const fresh = rate.as_of >= addDays(date, -rules.fx_stale_days);
  const stale = !fresh && rate.as_of < previousBusinessDay(date, rules);
  return { amount: value, status: 'estimated', rate, stale };
}

const UNIT_NAMES: Record<string, string> = { USD: '1 USD', EUR: '1 EUR', XAU_G: '1 gr altın' };

/** "1 USD = ₺41,50 · 13 Kas": the rate in force at the date, or null for lira and without a rate. */
export function rateText(portfolio: Portfolio, unit: DebtUnit, date: string): string | null {
  if (unit === 'TRY') return null;
  const rate = rateOnOrBefore(portfolio.fx_rates ?? [], unit, date);
  if (!rate) return null;
  const name = UNIT_NAMES[unit] ?? `1 ${unit}`;
  return `${name} = ${formatMoney(rate.rate_try, { style: 'full' })} · ${shortDateText(rate.as_of)}`;
}
