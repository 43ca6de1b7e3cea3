import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useRef, useSyncExternalStore } from 'react';
import { useApp } from '../../app/state';
import { reverseSubmission } from '../../engine';
// The notice after a dated payment: one at a time, a newer payment replaces it.
const SHOWN_MS = 5000;
let current = null;
let seq = 0;
const listeners = new Set();
const emit = () => listeners.forEach((l) => l());
export function showUndo(sub) {
    current = { sub, seq: ++seq };
    emit();
}
function hide(at) {
    if (current?.seq !== at)
        return;
    current = null;
    emit();
}
const subscribe = (l) => {
    listeners.add(l);
    return () => listeners.delete(l);
};
/** "Ödeme kaydedildi" with "Geri al"; undoing writes a reversal, the payment itself stays. */
export function UndoNotice() {
    const { update, ctx } = useApp();
    const notice = useSyncExternalStore(subscribe, () => current);
    const undone = useRef(new Set());
    useEffect(() => {
        if (!notice)
            return;
        const t = setTimeout(() => hide(notice.seq), SHOWN_MS);
        return () => clearTimeout(t);
    }, [notice]);
    const undo = () => {
        if (!notice)
            return;
        const { sub } = notice;
        hide(notice.seq);
        // A second press of the same notice never writes a second reversal.
        if (undone.current.has(sub.payment.id))
            return;
        undone.current.add(sub.payment.id);
        void update((d) => reverseSubmission(d, sub, { id: crypto.randomUUID(), paid_on: ctx.today })).then((ok) => {
            if (!ok)
                undone.current.delete(sub.payment.id);
        });
    };
    return (_jsx("div", { className: "geri-al-alani", role: "status", "aria-live": "polite", children: notice && (_jsxs("div", { className: "geri-al", children: [_jsx("span", { children: "\u00D6deme kaydedildi" }), _jsx("button", { type: "button", className: "dugme kucuk ikincil", onClick: undo, children: "Geri al" })] })) }));
}
