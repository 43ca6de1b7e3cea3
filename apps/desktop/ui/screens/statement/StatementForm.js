import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useId, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { formatMoney, minimumHint, parseTryAmountField, recordGradient, repeatsPeriod, shortDateText, statementFormModel, statementSubmit, suggestedDue, } from '../../engine';
import { KindIcon, Modal } from '../kit';
import '../pay/pay.css';
import './statement.css';
const SUGGESTED_HINT = 'Kartın kuralından önerildi; tatil ve hafta sonu kaydırıldı';
/** The `statement` layer: one card statement with its due date, minimum and, maybe, a new rate. */
export function StatementHost({ katman }) {
    const { data, ctx, close } = useApp();
    const ref = String(katman.ref ?? '');
    // The card as it was when the form opened; saving closes it.
    const [model] = useState(() => statementFormModel(data, ref, ctx));
    if (model.kind !== 'card') {
        return (_jsx(Modal, { title: "Ekstre gir", onClose: close, footer: _jsx("button", { type: "button", className: "dugme ikincil", onClick: close, children: "Kapat" }), children: _jsx("p", { children: model.kind === 'missing'
                    ? 'Kart bulunamadı.'
                    : 'Ek kartın harcamaları ana kartın ekstresinde; ekstreyi ana karta gir.' }) }));
    }
    return _jsx(StatementForm, { model: model }, ref);
}
function Field({ id, label, error, hint, children, }) {
    return (_jsxs("div", { className: "od-alan", children: [_jsx("label", { htmlFor: id, children: label }), children, error ? (_jsx("small", { id: `${id}-not`, className: "hata", children: error })) : (hint && _jsx("small", { id: `${id}-not`, children: hint }))] }));
}
function StatementForm({ model }) {
    const { close, update } = useApp();
    const { yetkiOf } = useSharing();
    const may = yetkiOf(model.ref).duzenle;
    const id = useId();
    const [cut, setCut] = useState(model.suggested ?? '');
    const [due, setDue] = useState(() => (model.suggested ? (suggestedDue(model, model.suggested) ?? '') : ''));
    const [dueEdited, setDueEdited] = useState(false);
    const [amount, setAmount] = useState('');
    const [minimum, setMinimum] = useState('');
    const [rateOpen, setRateOpen] = useState(false);
    const [rate, setRate] = useState('');
    const [errors, setErrors] = useState({});
    const saving = useRef(false);
    const suggestion = useMemo(() => (cut ? suggestedDue(model, cut) : null), [model, cut]);
    const repeated = useMemo(() => repeatsPeriod(model, cut), [model, cut]);
    const minHint = useMemo(() => (minimum.trim() ? 'İsteğe bağlı' : minimumHint(model, amount, cut)), [model, amount, minimum, cut]);
    const typed = parseTryAmountField(amount);
    const clear = (...keys) => setErrors((e) => {
        const next = { ...e };
        for (const k of keys)
            delete next[k];
        return next;
    });
    const submit = async () => {
        if (saving.current || !may)
            return;
        const r = statementSubmit(model, {
            cut,
            due,
            amount,
            minimum,
            rate: rateOpen ? rate : null,
            id: crypto.randomUUID(),
        });
        if (!r.ok) {
            setErrors(r.errors);
            return;
        }
        saving.current = true;
        const ok = await update(r.change);
        saving.current = false;
        if (ok)
            close();
    };
    const label = model.label;
    const gradient = recordGradient(label, 'card');
    const f = (name) => `${id}-${name}`;
    const describedBy = (name) => (errors[name] ? `${f(name)}-not` : undefined);
    return (_jsx(Modal, { title: "Ekstre gir", onClose: close, className: "ekstre-modal", footer: _jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: close, children: "Vazge\u00E7" }), _jsx("button", { type: "submit", form: id, className: "dugme ekstre", disabled: !may, children: "Kaydet" })] }), children: _jsxs("form", { id: id, className: "ekstre-formu", noValidate: true, onSubmit: (e) => {
                e.preventDefault();
                void submit();
            }, children: [_jsxs("div", { className: "ekstre-onizleme", style: gradient ? { background: gradient } : undefined, children: [_jsxs("div", { className: "ekstre-kart", children: [_jsx(KindIcon, { kind: "card", label: label, name: model.name, size: 28 }), _jsx("strong", { children: model.name }), label?.last4 && _jsx("span", { children: `•••• ${label.last4}` })] }), _jsxs("dl", { children: [_jsxs("div", { children: [_jsx("dt", { children: "Kesim" }), _jsx("dd", { children: cut ? shortDateText(cut) : '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "D\u00F6nem borcu" }), _jsx("dd", { children: typed.kind === 'ok' ? formatMoney(typed.value, { style: 'compact' }) : '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "Son \u00F6deme" }), _jsx("dd", { children: due ? shortDateText(due) : '—' })] })] })] }), _jsxs("div", { className: "ekstre-alanlar", children: [_jsx(Field, { id: f('cut'), label: "Kesim tarihi", error: errors.cut, children: _jsx("input", { id: f('cut'), type: "date", value: cut, "aria-invalid": !!errors.cut || undefined, "aria-describedby": describedBy('cut'), onChange: (e) => {
                                    const v = e.target.value;
                                    setCut(v);
                                    clear('cut', 'due');
                                    if (!dueEdited)
                                        setDue((v && suggestedDue(model, v)) || '');
                                } }) }), _jsx(Field, { id: f('due'), label: "Son \u00F6deme", error: errors.due, hint: due && due === suggestion ? SUGGESTED_HINT : undefined, children: _jsx("input", { id: f('due'), type: "date", value: due, min: cut || undefined, "aria-invalid": !!errors.due || undefined, "aria-describedby": errors.due || (due && due === suggestion) ? `${f('due')}-not` : undefined, onChange: (e) => {
                                    setDue(e.target.value);
                                    setDueEdited(true);
                                    clear('due');
                                } }) }), _jsx(Field, { id: f('amount'), label: "D\u00F6nem borcu", error: errors.amount, children: _jsxs("div", { className: "onekli", children: [_jsx("span", { "aria-hidden": "true", children: "\u20BA" }), _jsx("input", { id: f('amount'), type: "text", inputMode: "decimal", autoComplete: "off", placeholder: "0,00", value: amount, "data-autofocus": true, "aria-invalid": !!errors.amount || undefined, "aria-describedby": describedBy('amount'), onChange: (e) => {
                                            setAmount(e.target.value);
                                            clear('amount');
                                        } })] }) }), _jsx(Field, { id: f('minimum'), label: "Asgari \u00F6deme", error: errors.minimum, hint: minHint, children: _jsxs("div", { className: "onekli", children: [_jsx("span", { "aria-hidden": "true", children: "\u20BA" }), _jsx("input", { id: f('minimum'), type: "text", inputMode: "decimal", autoComplete: "off", placeholder: "0,00", value: minimum, "aria-invalid": !!errors.minimum || undefined, "aria-describedby": `${f('minimum')}-not`, onChange: (e) => {
                                            setMinimum(e.target.value);
                                            clear('minimum');
                                        } })] }) })] }), _jsxs("div", { className: "ekstre-oran", children: [_jsxs("span", { children: ['Aylık faiz oranı ', _jsx("strong", { children: model.rateText })] }), _jsx("button", { type: "button", className: "bag", "aria-expanded": rateOpen, onClick: () => {
                                setRateOpen((o) => !o);
                                setRate('');
                                clear('rate');
                            }, children: rateOpen ? 'Vazgeç' : model.rateBp === null ? 'Oranı ekle' : 'Oranı güncelle' })] }), rateOpen && (_jsx(Field, { id: f('rate'), label: "Yeni oran", error: errors.rate, hint: "Bug\u00FCnden ge\u00E7erli; eski oran \u00F6nceki hesaplarda kal\u0131r", children: _jsxs("div", { className: "onekli", children: [_jsx("span", { "aria-hidden": "true", children: "%" }), _jsx("input", { id: f('rate'), type: "text", inputMode: "decimal", autoComplete: "off", placeholder: "4,25", value: rate, autoFocus: true, "aria-invalid": !!errors.rate || undefined, "aria-describedby": `${f('rate')}-not`, onChange: (e) => {
                                    setRate(e.target.value);
                                    clear('rate');
                                } })] }) })), repeated && (_jsx("p", { className: "form-not uyari-not", children: "Bu d\u00F6nemin ekstresi zaten girilmi\u015F; kaydedersen yenisiyle de\u011Fi\u015Fir." }))] }) }));
}
