import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useEffect, useId, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { applyPaySubmission, findPayableItem, openPayAfterText, openPayModel, openPaySubmit, payFormModel, paySubmit, wholeBalanceText, } from '../../engine';
import { Amount, KindIcon } from '../kit';
import { showUndo } from './undo';
import './pay.css';
export const isOpenEnded = (ref) => ref.startsWith('kmh:') || ref.startsWith('kisi:');
/** The payment entry for an item reference: the open-ended form or the dated one. */
export function PayEntry(props) {
    return isOpenEnded(props.itemRef) ? _jsx(OpenPayForm, { ...props }) : _jsx(DatedPayForm, { ...props });
}
function useEmbeddedFocus(embedded, key) {
    const root = useRef(null);
    useEffect(() => {
        if (!embedded && key === undefined)
            return;
        const form = root.current;
        // Without a marked control (a debt in another unit) the way back takes the focus.
        (form?.querySelector('[data-autofocus]') ?? form?.parentElement?.querySelector('button'))?.focus();
        // Only when the marked control changes, not on every render.
        // eslint-disable-next-line react-hooks/exhaustive-deps
    }, [key]);
    return root;
}
function Missing({ title, text, frame, onCancel }) {
    return frame({
        title,
        body: _jsx("p", { children: text }),
        footer: (_jsx("button", { type: "button", className: "dugme ikincil", onClick: onCancel, children: "Kapat" })),
    });
}
function DateField({ id, value, max, onChange }) {
    return (_jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: id, children: "\u00D6deme tarihi" }), _jsx("input", { id: id, type: "date", value: value, max: max, onChange: (e) => onChange(e.target.value) })] }));
}
function MoneyField({ id, label, prefix, value, onChange, invalid, autoFocus, }) {
    return (_jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: id, children: label }), _jsxs("div", { className: "onekli", children: [_jsx("span", { "aria-hidden": "true", children: prefix }), _jsx("input", { id: id, type: "text", inputMode: "decimal", autoComplete: "off", placeholder: "0,00", value: value, "aria-invalid": invalid || undefined, "data-autofocus": autoFocus || undefined, onChange: (e) => onChange(e.target.value) })] })] }));
}
function DatedPayForm({ itemRef, frame, onCancel, onSaved, embedded }) {
    const { data, ctx } = useApp();
    const item = useMemo(() => findPayableItem(data, ctx, itemRef), [data, ctx, itemRef]);
    // The item as it was when the form opened: a save must not redraw the form as paid.
    const [shown] = useState(item);
    const current = shown ?? item;
    if (!current)
        return _jsx(Missing, { title: "\u00D6dendi", text: "Bu \u00F6deme bulunamad\u0131. Kay\u0131t de\u011Fi\u015Fmi\u015F ya da silinmi\u015F olabilir.", frame: frame, onCancel: onCancel });
    return _jsx(DatedForm, { item: current, frame: frame, onCancel: onCancel, onSaved: onSaved, embedded: embedded });
}
function DatedForm({ item, frame, onCancel, onSaved, embedded, }) {
    const { ctx, update, open } = useApp();
    const { yetkiOf } = useSharing();
    const today = ctx.today;
    const model = useMemo(() => payFormModel(item, today), [item, today]);
    const [choice, setChoice] = useState(model.initial);
    const [amount, setAmount] = useState('');
    const [date, setDate] = useState(today);
    const [error, setError] = useState(null);
    const saving = useRef(false);
    const formId = useId();
    const root = useEmbeddedFocus(embedded, choice);
    const may = yetkiOf(item.ref).ode;
    const foreign = model.foreignNote !== null;
    const edit = (set) => (v) => {
        set(v);
        setError(null);
    };
    const submit = async () => {
        if (saving.current || !may)
            return;
        const r = paySubmit(item, { choice, amount, date, id: crypto.randomUUID() }, today);
        if (!r.ok) {
            setError(r.error);
            return;
        }
        saving.current = true;
        const ok = await update((d) => applyPaySubmission(d, r.value));
        saving.current = false;
        if (!ok)
            return;
        showUndo(r.value);
        onSaved();
    };
    const body = (_jsxs("form", { ref: root, id: formId, className: "odeme-formu", noValidate: true, onSubmit: (e) => {
            e.preventDefault();
            void submit();
        }, children: [_jsxs("div", { className: "odeme-bas", children: [_jsx(KindIcon, { kind: item.kind, label: item.label, name: item.name }), _jsxs("div", { className: "odeme-bas-metin", children: [_jsx("strong", { children: item.name }), _jsx("small", { children: model.head })] }), _jsxs("div", { className: "odeme-kalan", children: [_jsx("small", { children: "Kalan" }), _jsx(Amount, { className: "tutar", text: model.remaining })] })] }), model.futureNote && _jsx("p", { className: "form-not", children: model.futureNote }), foreign ? (_jsx("p", { className: "form-not", children: model.foreignNote })) : (_jsxs(_Fragment, { children: [_jsxs("fieldset", { className: "od-secenekler", children: [_jsx("legend", { children: "Ne kadar \u00F6dedin?" }), model.choices.map((c) => {
                                const disabled = c.reason !== null && c.amount === null;
                                const reasonId = `${formId}-${c.id}-neden`;
                                return (_jsxs("label", { className: `od-secenek${disabled ? ' od-kapali' : ''}`, children: [_jsx("input", { type: "radio", name: `${formId}-secim`, value: c.id, checked: choice === c.id, disabled: disabled, "aria-describedby": disabled ? reasonId : undefined, "data-autofocus": choice === c.id && c.id !== 'diger' ? true : undefined, onChange: () => edit(setChoice)(c.id) }), _jsxs("span", { className: "od-secenek-metin", children: [_jsx("span", { children: c.title }), disabled && _jsx("small", { id: reasonId, children: c.reason })] }), c.amount && _jsx(Amount, { className: "tutar", text: c.amount })] }, c.id));
                            })] }), model.undividableNote && _jsx("p", { className: "form-not", children: model.undividableNote }), model.statementLink && (_jsx("button", { type: "button", className: "bag", onClick: () => open({ type: 'statement', ref: item.ref }), children: "Ekstreyi gir \u203A" })), choice === 'diger' && (_jsx(MoneyField, { id: `${formId}-tutar`, label: "Tutar", prefix: "\u20BA", value: amount, onChange: edit(setAmount), autoFocus: true })), _jsx(DateField, { id: `${formId}-tarih`, value: date, max: today, onChange: edit(setDate) })] })), error && (_jsx("p", { role: "alert", className: "form-hata", children: error }))] }));
    const footer = (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: onCancel, children: "Vazge\u00E7" }), !foreign && (_jsx("button", { type: "submit", form: formId, className: "dugme odendi", disabled: !may, children: choice === 'isaret' ? 'Ödendi olarak işaretle' : 'Ödemeyi kaydet' }))] }));
    return frame({ title: 'Ödendi', body, footer });
}
function OpenPayForm({ itemRef, frame, onCancel, onSaved, embedded }) {
    const { data, ctx, update } = useApp();
    const { yetkiOf } = useSharing();
    const today = ctx.today;
    const live = useMemo(() => openPayModel(data, itemRef, ctx), [data, itemRef, ctx]);
    const [model] = useState(live);
    const [amount, setAmount] = useState('');
    const [date, setDate] = useState(today);
    const [error, setError] = useState(null);
    const saving = useRef(false);
    const formId = useId();
    const root = useEmbeddedFocus(embedded, undefined);
    if (!model) {
        const title = itemRef.startsWith('kmh:') ? "KMH'ye ödeme" : 'Kişiye borç ödemesi';
        return _jsx(Missing, { title: title, text: "Kay\u0131t bulunamad\u0131.", frame: frame, onCancel: onCancel });
    }
    const may = yetkiOf(model.ref).ode;
    const after = openPayAfterText(model, amount);
    const submit = async () => {
        if (saving.current || !may)
            return;
        const r = openPaySubmit(model, { amount, date, id: crypto.randomUUID() }, today);
        if (!r.ok) {
            setError(r.error);
            return;
        }
        saving.current = true;
        const ok = await update(r.change);
        saving.current = false;
        if (ok)
            onSaved();
    };
    const body = (_jsxs("form", { ref: root, id: formId, className: "odeme-formu", noValidate: true, onSubmit: (e) => {
            e.preventDefault();
            void submit();
        }, children: [_jsxs("div", { className: "odeme-bas", children: [_jsx(KindIcon, { kind: model.kind, label: data.labels[model.ref], name: model.name }), _jsxs("div", { className: "odeme-bas-metin", children: [_jsx("strong", { children: model.name }), _jsx("small", { children: model.line })] }), _jsxs("div", { className: "odeme-kalan", children: [_jsx("small", { children: model.balanceLabel }), _jsx("span", { className: "tutar", children: model.balanceText })] })] }), _jsx(MoneyField, { id: `${formId}-tutar`, label: "Ne kadar \u00F6dedin?", prefix: model.prefix, value: amount, onChange: (v) => {
                    setAmount(v);
                    setError(null);
                }, autoFocus: true }), _jsxs("p", { className: "form-ipucu", children: [after, _jsx("button", { type: "button", className: "bag", onClick: () => {
                            setAmount(wholeBalanceText(model));
                            setError(null);
                        }, children: "Tamam\u0131n\u0131 kapat" })] }), _jsx(DateField, { id: `${formId}-tarih`, value: date, max: today, onChange: (v) => {
                    setDate(v);
                    setError(null);
                } }), error && (_jsx("p", { role: "alert", className: "form-hata", children: error }))] }));
    const footer = (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: onCancel, children: "Vazge\u00E7" }), _jsx("button", { type: "submit", form: formId, className: "dugme odendi", disabled: !may, children: "\u00D6demeyi kaydet" })] }));
    return frame({ title: model.title, body, footer });
}
