import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useId, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { addRate, limitFormSubmit, rateFormSubmit, setCardLimit } from '../../engine';
// The drawer's inner forms: they replace their block while open and focus their first field.
function useFirstFocus() {
    const first = useRef(null);
    useEffect(() => first.current?.focus(), []);
    return first;
}
function FormShell({ id, title, error, hint, onCancel, onSubmit, children, }) {
    return (_jsxs("section", { className: "ayrinti-bolum ic-form", "aria-labelledby": `${id}-baslik`, children: [_jsx("h3", { id: `${id}-baslik`, children: title }), _jsx("form", { id: id, className: "ic-form-alanlar", noValidate: true, onSubmit: (e) => {
                    e.preventDefault();
                    void onSubmit();
                }, children: children }), error ? (_jsx("p", { role: "alert", className: "form-hata", children: error })) : (hint && _jsx("p", { className: "soluk", children: hint })), _jsxs("div", { className: "ic-form-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: onCancel, children: "Vazge\u00E7" }), _jsx("button", { type: "submit", form: id, className: "dugme", children: "Kaydet" })] })] }));
}
export function RateForm({ id, isLoan, onDone }) {
    const { ctx, update } = useApp();
    const formId = useId();
    const [rate, setRate] = useState('');
    const [date, setDate] = useState(ctx.today);
    const [installment, setInstallment] = useState('');
    const [error, setError] = useState(null);
    const first = useFirstFocus();
    const submit = async () => {
        const r = rateFormSubmit({ ref: id, rate, date, installment: isLoan ? installment : null });
        if (!r.ok)
            return setError(r.error);
        if (await update((d) => addRate(d, r.rate, ctx.today)))
            onDone();
    };
    return (_jsxs(FormShell, { id: formId, title: "Oran\u0131 g\u00FCncelle", error: error, hint: "Eski oran saklan\u0131r; o g\u00FCne kadarki hesaplar eski oranla yap\u0131l\u0131r.", onCancel: onDone, onSubmit: submit, children: [_jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: `${formId}-oran`, children: "Yeni oran (ayl\u0131k %)" }), _jsx("input", { ref: first, id: `${formId}-oran`, inputMode: "decimal", placeholder: "4,25", value: rate, onChange: (e) => {
                            setRate(e.target.value);
                            setError(null);
                        } })] }), _jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: `${formId}-tarih`, children: "Ge\u00E7erli oldu\u011Fu g\u00FCn" }), _jsx("input", { id: `${formId}-tarih`, type: "date", value: date, onChange: (e) => {
                            setDate(e.target.value);
                            setError(null);
                        } })] }), isLoan && (_jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: `${formId}-taksit`, children: "Bankan\u0131n bildirdi\u011Fi yeni taksit (de\u011Fi\u015Fmediyse bo\u015F b\u0131rak)" }), _jsx("input", { id: `${formId}-taksit`, inputMode: "decimal", placeholder: "\u20BA", value: installment, onChange: (e) => {
                            setInstallment(e.target.value);
                            setError(null);
                        } })] }))] }));
}
export function LimitForm({ id, onDone }) {
    const { ctx, update } = useApp();
    const formId = useId();
    const [text, setText] = useState('');
    const [error, setError] = useState(null);
    const first = useFirstFocus();
    const submit = async () => {
        const r = limitFormSubmit(text);
        if (!r.ok)
            return setError(r.error);
        if (await update((d) => setCardLimit(d, id, r.value, ctx.today)))
            onDone();
    };
    return (_jsx(FormShell, { id: formId, title: "Limitini ekle", error: error, hint: "Kullan\u0131labilir limit ve asgari \u00F6deme tahmini i\u00E7in gerekir.", onCancel: onDone, onSubmit: submit, children: _jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: `${formId}-limit`, children: "Kart limiti" }), _jsx("input", { ref: first, id: `${formId}-limit`, inputMode: "decimal", placeholder: "\u20BA", value: text, "aria-invalid": error ? true : undefined, onChange: (e) => {
                        setText(e.target.value);
                        setError(null);
                    } })] }) }));
}
