import type { DateText } from '../core';

export interface PublicHoliday {
  date: DateText;
  name: string;
  /** closed only from the afternoon; banks work in the morning, so still a business day */
  half_day: boolean;
  source: string;
  checked: DateText;
}

export type TaxProduct = 'loan' | 'card' | 'overdraft';

export interface InterestTaxRow {
  profile: 'individual' | 'commercial';
  /** null: the row applies to every product of the profile */
  product: TaxProduct | null;
  valid_from: DateText;
  kkdf_bp: number;
  bsmv_bp: number;
  verified: boolean;
  note: string;
  source: string;
  checked: DateText;
}

export interface CardMinRateRow {
  valid_from: DateText;
  /** card limit in kuruş at or below which `low_bp` applies */
  threshold: number;
  low_bp: number;
  high_bp: number;
  note: string;
  source: string;
  checked: DateText;
}

export interface RulesPackage {
  id: string;
  version: number;
  note: string;
  assumptions: readonly string[];
  holidays_until: DateText;
  weekend: readonly number[];
  holidays: readonly PublicHoliday[];
  interest_tax: readonly InterestTaxRow[];
  card_min_rate: readonly CardMinRateRow[];
  heavy_month_threshold_x100: number;
  fx_stale_days: number;
  gram_per_troy_ounce_x10000: number;
  sources: { holidays_law: string };
}
