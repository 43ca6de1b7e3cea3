// Payments are append-only facts; these builders are the one way the screens make them.
import { checkPaymentAmount, parseDate, type DateText, type MoneyErrorCode } from '../core';
import type { Payment, PaymentKind, TargetType } from '../model';

export interface PaymentBase {
  id: string;
  target_type: TargetType;
  target_id: string;
  paid_on: DateText;
  device_id?: string;
  user_id?: string;
}

export type MoneyPaymentKind = Exclude<PaymentKind, 'mark_paid' | 'reversal'>;

export type NewPaymentResult =
  | { ok: true; payment: Payment }
  | { ok: false; error: MoneyErrorCode; field: string; message: string };

function nonEmpty(value: unknown, message: string): string {
  if (typeof value !== 'string' || value === '') throw new RangeError(message);
  return value;
}

function checkedBase(base: PaymentBase): Omit<Payment, 'kind' | 'amount'> {
  parseDate(base.paid_on);
  const out: Omit<Payment, 'kind' | 'amount'> = {
    id: nonEmpty(base.id, 'ödeme kimliği boş'),
    target_type: base.target_type,
    target_id: nonEmpty(base.target_id, 'hedef kimliği boş'),
    paid_on: base.paid_on,
  };
  if (base.device_id !== undefined) out.device_id = base.device_id;
  if (base.user_id !== undefined) out.user_id = nonEmpty(base.user_id, 'kullanıcı kimliği boş');
  return out;
}

export function newPayment(base: PaymentBase, amount: unknown, kind: MoneyPaymentKind = 'other'): NewPaymentResult {
  const head = checkedBase(base);
  const checked = checkPaymentAmount(amount, 'amount');
  if (!checked.ok) return checked;
  return { ok: true, payment: { ...head, kind, amount: checked.value } };
}

export function markPaid(base: PaymentBase): Payment {
  return { ...checkedBase(base), kind: 'mark_paid', amount: null };
}

export function newReversal(
  cancelled: Payment,
  base: { id: string; paid_on: DateText; device_id?: string; user_id?: string },
): Payment {
  if (cancelled.kind === 'reversal') throw new RangeError('ters kaydın ters kaydı yazılamaz');
  if (base.id === cancelled.id) throw new RangeError('ters kayıt aynı kimliği taşıyamaz');
  const head = checkedBase({ ...base, target_type: cancelled.target_type, target_id: cancelled.target_id });
  return { ...head, kind: 'reversal', amount: null, reverses: cancelled.id };
}

