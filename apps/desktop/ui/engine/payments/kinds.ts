import type { PaymentKind } from '../model';

export const PAYMENT_KIND_NAMES: Readonly<Record<PaymentKind, string>> = {
  full: 'Tamamı ödendi',
  minimum: 'Asgari ödendi',
  partial: 'Kısmi ödeme',
  other: 'Ödeme',
  mark_paid: 'Ödendi',
  reversal: 'Geri alındı',
};

export function paymentKindName(kind: string | null | undefined): string {
  return (kind && Object.hasOwn(PAYMENT_KIND_NAMES, kind) && PAYMENT_KIND_NAMES[kind as PaymentKind]) || 'Ödeme';
}
