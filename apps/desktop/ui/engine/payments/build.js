// Payments are append-only facts; these builders are the one way the screens make them.
import { checkPaymentAmount, parseDate } from '../core';
function nonEmpty(value, message) {
    if (typeof value !== 'string' || value === '')
        throw new RangeError(message);
    return value;
}
function checkedBase(base) {
    parseDate(base.paid_on);
    const out = {
        id: nonEmpty(base.id, 'ödeme kimliği boş'),
        target_type: base.target_type,
        target_id: nonEmpty(base.target_id, 'hedef kimliği boş'),
        paid_on: base.paid_on,
    };
    if (base.device_id !== undefined)
        out.device_id = base.device_id;
    if (base.user_id !== undefined)
        out.user_id = nonEmpty(base.user_id, 'kullanıcı kimliği boş');
    return out;
}
export function newPayment(base, amount, kind = 'other') {
    const head = checkedBase(base);
    const checked = checkPaymentAmount(amount, 'amount');
    if (!checked.ok)
        return checked;
    return { ok: true, payment: { ...head, kind, amount: checked.value } };
}
export function markPaid(base) {
    return { ...checkedBase(base), kind: 'mark_paid', amount: null };
}
export function newReversal(cancelled, base) {
    if (cancelled.kind === 'reversal')
        throw new RangeError('ters kaydın ters kaydı yazılamaz');
    if (base.id === cancelled.id)
        throw new RangeError('ters kayıt aynı kimliği taşıyamaz');
    const head = checkedBase({ ...base, target_type: cancelled.target_type, target_id: cancelled.target_id });
    return { ...head, kind: 'reversal', amount: null, reverses: cancelled.id };
}
