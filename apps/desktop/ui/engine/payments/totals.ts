// Summing amounts whose certainty differs: the status says whether the total can be trusted.
import { checkAmount, MAX_MONEY, toSafeNumber, UNSAFE_TOTAL, type AmountStatus } from '../core';
import type { EnteredBy } from '../model';

/** Status of a single amount: entered, computed, repeated where a real figure is due, or absent. */
export type ItemStatus = AmountStatus;
export type TotalsStatus = 'EXACT' | 'ESTIMATED' | 'INCOMPLETE';
export type Bucket = 'exact' | 'estimated' | 'unknown';

export type TotalsErrorCode = 'unknown_with_amount' | 'invalid_status' | 'invalid_threshold' | 'labels_mismatch';

export class TotalsError extends Error {
  readonly code: TotalsErrorCode;
  constructor(code: TotalsErrorCode, message: string) {
    super(message);
    this.name = 'TotalsError';
    this.code = code;
  }
}

export interface TotalsPart {
  amount: number | null | undefined;
  status: string;
  ref?: string;
  verified_by?: EnteredBy | null;
}

export interface TotalsPartView {
  amount: number | null;
  status: string;
  bucket: Bucket;
  ref?: string;
  verified_by?: EnteredBy;
}

export interface Totals {
  total: number;
  status: TotalsStatus;
  exact_part: number;
  estimated_part: number;
  unknown_count: number;
  item_count: number;
  is_subtotal: boolean;
  empty: boolean;
  verified_by: EnteredBy | 'mixed' | null;
  bank_verified: boolean;
  verification: { user: number; bank: number; import: number; none: number };
  parts?: TotalsPartView[];
  /** Set when the sum leaves the stored range: the text shown in place of the figure. */
  hata?: string;
}

const MAX_TOTAL = BigInt(MAX_MONEY);

function bucketOf(part: TotalsPart, index: number): Bucket {
  if (part.amount == null) return 'unknown';
  if (part.status === 'exact') return 'exact';
  if (part.status === 'estimated' || part.status === 'unverified') return 'estimated';
  if (part.status === 'unknown') {
    throw new TotalsError('unknown_with_amount', `kalem ${index}: unknown durumunda tutar olamaz`);
  }
  throw new TotalsError('invalid_status', `kalem ${index}: geçersiz durum ${part.status}`);
}

export function totals(parts: readonly TotalsPart[], options: { withParts?: boolean } = {}): Totals {
  let exact = 0n;
  let estimated = 0n;
  let unknown = 0;
  const verification = { user: 0, bank: 0, import: 0, none: 0 };
  const views: TotalsPartView[] = [];

  parts.forEach((part, index) => {
    const bucket = bucketOf(part, index);
    const view: TotalsPartView = { amount: part.amount ?? null, status: part.status, bucket };
    if (part.ref !== undefined) view.ref = part.ref;
    if (part.verified_by != null) view.verified_by = part.verified_by;
    views.push(view);
    if (bucket === 'unknown') {
      unknown++;
      return;
    }
    const amount = BigInt(checkAmount(part.amount, `items[${index}].amount`));
    if (bucket === 'exact') exact += amount;
    else estimated += amount;
    const by = part.verified_by;
    if (by === 'user' || by === 'bank' || by === 'import') verification[by]++;
    else verification.none++;
  });

  const known = parts.length - unknown;
  const carriers = [...new Set(views.flatMap((v) => (v.bucket !== 'unknown' && v.verified_by ? [v.verified_by] : [])))];
  let verifiedBy: Totals['verified_by'] = null;
  if (carriers.length > 0) {
    verifiedBy = carriers.length === 1 && verification[carriers[0]] === known ? carriers[0] : 'mixed';
  }
  const anyEstimated = views.some((v) => v.bucket === 'estimated');
  const status: TotalsStatus = unknown > 0 ? 'INCOMPLETE' : anyEstimated ? 'ESTIMATED' : 'EXACT';

  // A sum past the stored range is no figure: the total says so instead of failing its screen.
  const overflow = exact + estimated > MAX_TOTAL;
  const result: Totals = {
    total: overflow ? 0 : toSafeNumber(exact + estimated),
    status: overflow ? 'INCOMPLETE' : status,
    exact_part: overflow ? 0 : toSafeNumber(exact),
    estimated_part: overflow ? 0 : toSafeNumber(estimated),
    unknown_count: unknown,
    item_count: parts.length,
    is_subtotal: overflow || status === 'INCOMPLETE',
    empty: parts.length === 0,
    verified_by: verifiedBy,
    bank_verified: parts.length > 0 && unknown === 0 && verification.bank === parts.length,
    verification,
  };
  if (overflow) result.hata = UNSAFE_TOTAL;
  if (options.withParts) result.parts = views;
  return result;
}
