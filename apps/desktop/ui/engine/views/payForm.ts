// The dated payment form: which amounts it offers for one payable item, why the others are
// closed, and the payment a valid submission records.
import { fullText, parseTryAmountField, shortDateText, unitAmountText } from '../core';
import type { AppData, Payment } from '../model';
import { itemId } from '../model';
import { addPayment } from '../state/payments';
import { markPaid, newPayment, newReversal, type MoneyPaymentKind } from '../payments';
import { payDebt } from '../personal';
import type { PayableItemModel } from './payable';
import { kindLabel } from './rows';
import { undoPayment } from '../state/payments';

export type PayChoiceId = 'tamami' | 'asgari' | 'diger' | 'isaret';

export interface PayChoice {
  id: PayChoiceId;
  title: string;
  amount: string | null;
  reason: string | null;
}

export interface PayFormModel {
  head: string;
  remaining: string;
  foreignNote: string | null;
  futureNote: string | null;
  undividableNote: string | null;
  choices: PayChoice[];
  statementLink: boolean;
  initial: PayChoiceId;
}

const estimated = (status: string) => status === 'estimated' || status === 'unverified';

export function payFormModel(item: PayableItemModel, today: string): PayFormModel {
  const missing = item.remaining == null;
  const foreign = item.kind === 'personal_debt' && !!item.unit && item.unit !== 'TRY';
  const owed = (item.remaining ?? 0) > 0;
  const undividable = item.kind === 'cheque' || item.kind === 'note';
  const card = item.kind === 'card';
  const min = item.minimum_remaining;
  const minimumOk = card && min != null && min > 0 && min !== item.remaining;

  const head = kindLabel(item.kind) + (item.due_date ? ` · Son ödeme ${shortDateText(item.due_date)}` : '');
  const remaining = missing
    ? 'Tutar eksik'
    : foreign
      ? unitAmountText(item.remaining!, item.unit!)
      : fullText(item.remaining!, estimated(item.status));
  const model: PayFormModel = {
    head,
    remaining,
    foreignNote: null,
    futureNote: null,
    undividableNote: null,
    choices: [],
    statementLink: false,
    initial: owed ? 'tamami' : 'diger',
  };
  if (foreign) {
    model.foreignNote = `Bu borç ${item.unit} cinsinden. Ödemesini borcun biriminde, ayrıntısından gir.`;
    return model;
  }
  if (item.due_date && item.due_date > today)
    model.futureNote = `Vadesi ${shortDateText(item.due_date)}; şimdiden tamamını, asgariyi (kartta) ya da istediğin kadarını ödeyebilirsin.`;

  const choices: PayChoice[] = [];
  if (owed) choices.push({ id: 'tamami', title: 'Tamamı', amount: remaining, reason: null });
  else if (card)
    choices.push({
      id: 'tamami',
      title: 'Tamamı',
      amount: null,
      reason: missing ? 'Dönem borcu bilinmiyor; ekstreyi gir' : 'Bu dönemin kalanı yok',
    });
  if (minimumOk)
    choices.push({
      id: 'asgari',
      title: 'Asgari',
      amount: fullText(min!, estimated(item.minimum_status)),
      reason: null,
    });
  else if (card)
    choices.push({
      id: 'asgari',
      title: 'Asgari',
      amount: null,
      reason:
        min == null
          ? 'Asgari bilinmiyor; ekstreyi gir'
          : min === 0
            ? 'Asgari ödendi'
            : 'Asgari kalan borca eşit; Tamamı seçeneğini kullan',
    });
  model.statementLink = card && missing;
  if (undividable && !missing) {
    model.undividableNote = 'Çek ve senet bölünmez; tamamı ödenir.';
  } else {
    choices.push({
      id: 'diger',
      title: missing ? 'Ödediğim tutar' : 'Kısmi / başka tutar',
      amount: null,
      reason: null,
    });
  }
  if (missing)
    choices.push({
      id: 'isaret',
      title: 'Tutarı bilmiyorum, yalnız ödendi işaretle',
      amount: null,
      reason: null,
    });
  model.choices = choices;
  return model;
}

/** What a valid submission writes: a portfolio payment, or a personal debt's own payment. */
export interface PaySubmission {
  payment: Payment;
  debtId: string | null;
  itemNumber?: number;
}

export type PaySubmitResult = { ok: true; value: PaySubmission } | { ok: false; error: string };

export function paySubmit(
  item: PayableItemModel,
  input: { choice: PayChoiceId; amount: string; date: string; id: string },
  today: string,
): PaySubmitResult {
  const fail = (error: string): PaySubmitResult => ({ ok: false, error });
  if (!input.date) return fail('Ödeme tarihini seç');
  if (input.date > today) return fail('İleri tarihli ödeme girilemez');
  const base = {
    id: input.id,
    target_type: item.target_type,
    target_id: item.target_id,
    paid_on: input.date,
  };
  const debtId = item.kind === 'personal_debt' ? item.ref : null;
  const done = (payment: Payment): PaySubmitResult => {
    const value: PaySubmission = { payment, debtId };
    if (debtId && item.debt_item_number !== undefined) value.itemNumber = item.debt_item_number;
    return { ok: true, value };
  };
  if (input.choice === 'isaret') return done(markPaid(base));
  let amount: number | null;
  let kind: MoneyPaymentKind;
  if (input.choice === 'tamami') {
    amount = item.remaining;
    kind = 'full';
  } else if (input.choice === 'asgari') {
    amount = item.minimum_remaining;
    kind = 'minimum';
  } else {
    const read = parseTryAmountField(input.amount);
    if (read.kind === 'empty') return fail('Tutarı yaz');
    if (read.kind === 'error') return fail(read.message);
    if (read.value === 0) return fail('Tutar 0 olamaz');
    amount = read.value;
    kind = item.remaining != null && item.remaining > amount ? 'partial' : 'other';
  }
  const built = newPayment(base, amount, kind);
  if (!built.ok) return fail(built.error === 'zero_payment' ? 'Tutar 0 olamaz' : 'Tutar geçersiz');
  return done(built.payment);
}

/** Writes a submission: a personal debt keeps it in its own list, the rest in the payments. */
export function applyPaySubmission(data: AppData, s: PaySubmission): AppData {
  if (s.debtId && s.payment.amount != null) {
    const input = { id: s.payment.id, paid_on: s.payment.paid_on, amount: s.payment.amount };
    return payDebt(data, s.debtId, s.itemNumber === undefined ? input : { ...input, item_number: s.itemNumber });
  }
  return addPayment(data, s.payment);
}

/** Cancels a written submission with a reversal record; the stored payment stays. */
export function reverseSubmission(
  data: AppData,
  s: PaySubmission,
  base: { id: string; paid_on: string },
): AppData {
  return undoPayment(data, newReversal(s.payment, base), s.debtId);
}

/**
 * "Geri al" on a payment of a record's history: the reversal the notice would write, for a
 * payment of the portfolio or of a personal debt's own list. Unchanged when it is not in force.
 */
export function undoHistoryPayment(
  data: AppData,
  recordId: string,
  paymentId: string,
  base: { id: string; paid_on: string },
): AppData {
  const debt = (data.portfolio.personal_debts ?? []).find((d) => d.debt.id === recordId);
  if (debt) {
    const p = (debt.payments ?? []).find((x) => x.id === paymentId);
    if (!p) return data;
    const payment: Payment = {
      id: paymentId,
      target_type: 'obligation_item',
      target_id:
        p.item_number === undefined
          ? recordId
          : itemId({ kind: 'installment', id: recordId, n: p.item_number }),
      paid_on: p.paid_on,
      kind: 'other',
      amount: p.amount,
    };
    return undoPayment(data, newReversal(payment, base), recordId);
  }
  const payments = data.portfolio.payments ?? [];
  const p = payments.find((x) => x.id === paymentId);
  if (!p || p.kind === 'reversal' || payments.some((x) => x.reverses === paymentId)) return data;
  return undoPayment(data, newReversal(p, base));
}
