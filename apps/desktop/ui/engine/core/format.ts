// Amount and percentage texts, Turkish style: "." groups thousands, "," starts decimals.
import { checkMoney, divRound, MAX_MONEY, UNITS, UNSAFE_TOTAL, type Unit } from './money';

export type MoneyStyle = 'auto' | 'full' | 'summary' | 'compact';

export interface FormatMoneyOptions {
  unit?: Unit;
  style?: MoneyStyle;
  symbol?: 'prefix' | 'suffix';
  estimated?: boolean;
}

/** Appended to estimated amounts; screens split at it to draw it smaller. */
export const ESTIMATE_MARKER = ' (yaklaşık)';

const MINUS = '\u2212';

function grouped(digits: string): string {
  return digits.replace(/\B(?=(\d{3})+$)/g, '.');
}

function stripZeros(frac: string): string {
  return frac.replace(/0+$/, '');
}

function withFraction(whole: bigint, frac: string): string {
  return frac ? `${grouped(whole.toString())},${frac}` : grouped(whole.toString());
}

// h hundredths: "1,25", "1,5", "1".
function hundredths(h: bigint): string {
  return withFraction(h / 100n, stripZeros((h % 100n).toString().padStart(2, '0')));
}

function compactNumber(w: bigint): string {
  if (w >= 1_000_000_000n) return `${hundredths(divRound(w * 100n, 1_000_000_000n))} Mr`;
  if (w >= 1_000_000n) {
    const h = divRound(w * 100n, 1_000_000n);
    return h >= 100_000n ? '1 Mr' : `${hundredths(h)} Mn`;
  }
  return grouped(w.toString());
}

export function formatMoney(amount: number, options: FormatMoneyOptions = {}): string {
  if (!Number.isSafeInteger(amount)) throw new RangeError(`tutar güvenli tam sayı değil: ${String(amount)}`);
  const unit = options.unit ?? 'TRY';
  const style = options.style ?? 'auto';
  const info = UNITS[unit];
  const magnitude = BigInt(Math.abs(amount));
  const minor = BigInt(info.minor);

  let number: string;
  if (style === 'summary' || style === 'compact') {
    const w = divRound(magnitude, minor);
    number = style === 'compact' ? compactNumber(w) : grouped(w.toString());
  } else {
    const frac = (magnitude % minor).toString().padStart(info.decimals, '0');
    const gold = unit === 'XAU_G';
    const shown = gold ? stripZeros(frac) : style === 'auto' && /^0+$/.test(frac) ? '' : frac;
    number = withFraction(magnitude / minor, shown);
  }

  const suffix = unit === 'XAU_G' || options.symbol === 'suffix';
  const body = suffix ? `${number} ${info.suffix}` : `${info.symbol ?? ''}${number}`;
  return (amount < 0 ? MINUS : '') + body + (options.estimated ? ESTIMATE_MARKER : '');
}

export type AmountStatus = 'exact' | 'estimated' | 'unverified' | 'unknown';

const isEstimate = (status: string | null | undefined): boolean =>
  status === 'estimated' || status === 'unverified';

export const MISSING_AMOUNT_TEXT = 'Tutar eksik';

// A figure computed past the stored range (a sum of stored amounts) is shown as this text in
// its place, so the screen around it still opens.
const beyondRange = (amount: number) => Math.abs(amount) > MAX_MONEY;

export function amountText(amount: number | null | undefined, status?: string | null): string {
  if (amount == null) return MISSING_AMOUNT_TEXT;
  if (beyondRange(amount)) return UNSAFE_TOTAL;
  return formatMoney(amount, { style: 'compact', estimated: isEstimate(status) });
}

export function summaryText(amount: number | null | undefined, status?: string | null): string {
  if (amount == null) return MISSING_AMOUNT_TEXT;
  if (beyondRange(amount)) return UNSAFE_TOTAL;
  return formatMoney(amount, { style: 'summary', estimated: isEstimate(status) });
}

export function fullText(amount: number, estimated = false): string {
  if (beyondRange(amount)) return UNSAFE_TOTAL;
  return formatMoney(amount, { style: 'full', estimated });
}

export function unitAmountText(amount: number, unit: Unit): string {
  if (beyondRange(amount)) return UNSAFE_TOTAL;
  return formatMoney(amount, { style: 'summary', unit, symbol: 'suffix' });
}

/** The sum of the amounts in `compact` style, or the text saying it cannot be computed. */
export function compactSumText(amounts: readonly number[]): string {
  let sum = 0n;
  for (const a of amounts) sum += BigInt(checkMoney(a));
  if (sum > BigInt(MAX_MONEY) || sum < -BigInt(MAX_MONEY)) return UNSAFE_TOTAL;
  return formatMoney(Number(sum), { style: 'compact' });
}

export function totalsText(totals: { total: number; estimated_part: number; hata?: string }): string {
  if (totals.hata) return totals.hata;
  if (beyondRange(totals.total)) return UNSAFE_TOTAL;
  return formatMoney(totals.total, { style: 'summary', estimated: totals.estimated_part > 0 });
}

function percentBody(bp: number, group: boolean): string {
  if (!Number.isSafeInteger(bp)) throw new RangeError(`oran tam sayı değil: ${String(bp)}`);
  const mag = Math.abs(bp);
  const whole = String(Math.floor(mag / 100));
  const frac = stripZeros(String(mag % 100).padStart(2, '0'));
  const body = (group ? grouped(whole) : whole) + (frac ? `,${frac}` : '');
  return `%${bp < 0 ? '-' : ''}${body}`;
}

/** 425 → "%4,25", 1000 → "%10", 250 → "%2,5"; thousands grouped. */
export function percentText(bp: number): string {
  return percentBody(bp, true);
}

export function percentPlainText(bp: number): string {
  return percentBody(bp, false);
}
