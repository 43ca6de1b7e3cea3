export const PAYMENT_KIND_NAMES = {
    full: 'Tamamı ödendi',
    minimum: 'Asgari ödendi',
    partial: 'Kısmi ödeme',
    other: 'Ödeme',
    mark_paid: 'Ödendi',
    reversal: 'Geri alındı',
};
export function paymentKindName(kind) {
    return (kind && Object.hasOwn(PAYMENT_KIND_NAMES, kind) && PAYMENT_KIND_NAMES[kind]) || 'Ödeme';
}
