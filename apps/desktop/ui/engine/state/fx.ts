import type { AppData, FxRate } from '../model/types';

/** A rate the user entered: it replaces the user's own rate of that unit and day, and is kept. */
export function setFxRate(data: AppData, rate: FxRate): AppData {
  const kept = (data.portfolio.fx_rates ?? []).filter(
    (r) => !(r.unit === rate.unit && r.as_of === rate.as_of && r.source === rate.source),
  );
  return { ...data, portfolio: { ...data.portfolio, fx_rates: [...kept, rate] } };
}
