// The open-ended payment form: an overdraft account or a personal debt paid any day, any amount.
import {
  UNITS,
  decimalToMinor,
  fullText,
  isNegativeDecimal,
  parseTryAmountField,
  readUnitAmountText,
  unitAmountText,
  type FieldResult,
  type Unit,
} from '../core';
import type { AppData } from '../model';
import { balanceAt, payIntoAccount } from '../overdraft';
import { payDebt, personalDebtView } from '../personal';
import type { CalcContext } from '../rules';
import { displayName } from '../state/records';

export interface OpenPayModel {
  kind: 'overdraft' | 'personal_debt';
  ref: string;
  title: string;
  name: string;
  line: string;
  balanceLabel: string;
  balance: number;
  balanceText: string;
  unit: Unit;
  /** The field's prefix: the unit's symbol, else its short name. */
  prefix: string;
}

const OPEN_ENDED = ' · vadesiz; istediğin zaman, istediğin kadar';

/** The model of an item reference "kmh:<id>" or "kisi:<id>"; null when the record is gone. */
export function openPayModel(data: AppData, itemRef: string, ctx: CalcContext): OpenPayModel | null {
  const at = itemRef.indexOf(':');
  const prefix = itemRef.slice(0, at);
  const id = itemRef.slice(at + 1);
  const p = data.portfolio;
  if (prefix === 'kmh') {
    const od = (p.overdrafts ?? []).find((o) => o.account.source_id === id);
    if (!od) return null;
    const balance = balanceAt(od.account, ctx.today).amount;
    return {
      kind: 'overdraft',
      ref: id,
      title: "KMH'ye ödeme",
      name: displayName(data, id),
      line: `KMH${OPEN_ENDED}`,
      balanceLabel: 'Güncel bakiye',
      balance,
      balanceText: fullText(balance),
      unit: 'TRY',
      prefix: '₺',
    };
  }
  if (prefix === 'kisi') {
    const entry = (p.personal_debts ?? []).find((d) => d.debt.id === id);
    if (!entry) return null;
    const unit = entry.debt.unit as Unit;
    const view = personalDebtView(entry.debt, entry.payments ?? [], p.fx_rates ?? [], ctx);
    const balance = view.remaining_unit;
    return {
      kind: 'personal_debt',
      ref: id,
      title: 'Kişiye borç ödemesi',
      name: displayName(data, id),
      line: entry.debt.open_ended
        ? `Kişiye borç${OPEN_ENDED}`
        : `Kişiye borç · ${entry.debt.count ?? 0} taksit; ödediğin tutar kalan borçtan düşer`,
      balanceLabel: 'Kalan borç',
      balance,
      balanceText: unit === 'TRY' ? fullText(balance) : unitAmountText(balance, unit),
      unit,
      prefix: UNITS[unit].symbol ?? UNITS[unit].suffix,
    };
  }
  return null;
}

/** Reads an amount in the model's unit (lira through the lira field reader). */
export function readOpenAmount(model: OpenPayModel, text: string): FieldResult {
  if (model.unit === 'TRY') return parseTryAmountField(text);
  const read = readUnitAmountText(text, model.unit);
  if (read.kind === 'empty') return read;
  if (read.kind !== 'ok') return { kind: 'error', message: 'Tutar okunamadı' };
  if (read.unit && read.unit !== model.unit) return { kind: 'error', message: 'Tutar okunamadı' };
  if (isNegativeDecimal(read.value)) return { kind: 'error', message: 'Tutar eksi olamaz' };
  try {
    return { kind: 'ok', value: decimalToMinor(read.value, UNITS[model.unit].decimals) };
  } catch {
    return { kind: 'error', message: 'Tutar çok büyük' };
  }
}

/** "Ödemeden sonra bakiye ₺X. " while the typed amount reads, else null. */
export function openPayAfterText(model: OpenPayModel, text: string): string | null {
  const read = readOpenAmount(model, text);
  if (read.kind !== 'ok') return null;
  const left = Math.max(0, model.balance - read.value);
  const shown = model.unit === 'TRY' ? fullText(left) : unitAmountText(left, model.unit);
  return `Ödemeden sonra ${model.kind === 'overdraft' ? 'bakiye' : 'kalan'} ${shown}. `;
}

/** The whole balance as typed: a decimal comma, the unit's digits (grams without trailing zeros). */
export function wholeBalanceText(model: OpenPayModel): string {
  const { minor, decimals } = UNITS[model.unit];
  const whole = Math.floor(model.balance / minor);
  const part = String(model.balance % minor).padStart(decimals, '0');
  const shown = model.unit === 'XAU_G' ? part.replace(/0+$/, '') : part;
  return shown ? `${whole},${shown}` : String(whole);
}

export type OpenPayResult =
  | { ok: true; change: (data: AppData) => AppData }
  | { ok: false; error: string };

export function openPaySubmit(
  model: OpenPayModel,
  input: { amount: string; date: string; id: string },
  today: string,
): OpenPayResult {
  const fail = (error: string): OpenPayResult => ({ ok: false, error });
  if (!input.date) return fail('Ödeme tarihini seç');
  if (input.date > today) return fail('İleri tarihli ödeme girilemez');
  const read = readOpenAmount(model, input.amount);
  if (read.kind === 'empty') return fail('Ödediğin tutarı yaz');
  if (read.kind === 'error') return fail(read.message);
  if (read.value === 0) return fail('Tutar 0 olamaz');
  const amount = read.value;
  if (model.kind === 'overdraft')
    return { ok: true, change: (d) => payIntoAccount(d, model.ref, input.date, amount, today) };
  return {
    ok: true,
    change: (d) => payDebt(d, model.ref, { id: input.id, paid_on: input.date, amount }),
  };
}
