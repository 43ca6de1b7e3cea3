import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useCallback, useState } from 'react';
import { BANKS, OWNER_PALETTE, searchBanks } from '../../engine';
import { BANK_COUNT } from './fields';
import { Icon } from './icons';
import { Segmented } from './Segmented';
import './form.css';
export const fieldId = (key) => `ek-${key}`;
export function useForm(initial) {
    const [v, setV] = useState(initial);
    const [err, setErr] = useState({});
    const set = useCallback((key, text) => {
        setV((old) => ({ ...old, [key]: text }));
        setErr((old) => {
            if (!(key in old))
                return old;
            const next = { ...old };
            delete next[key];
            return next;
        });
    }, []);
    const setError = useCallback((key, error) => {
        setErr((old) => {
            const next = { ...old };
            if (error)
                next[key] = error;
            else
                delete next[key];
            return next;
        });
    }, []);
    const fail = useCallback((errors, order, focus = true) => {
        setErr(errors);
        const first = order.find((k) => errors[k]);
        if (first && focus)
            requestAnimationFrame(() => document.getElementById(fieldId(first))?.focus());
    }, []);
    return { v, err, set, setError, fail };
}
/** Reads each field in the form's order; gives the values, or the errors by field. */
export function readAll(readers) {
    const values = {};
    const errors = {};
    for (const [key, read] of readers) {
        const r = read();
        if (r.error !== undefined)
            errors[key] = r.error;
        else
            values[key] = r.value;
    }
    return { values, errors, order: readers.map(([k]) => k) };
}
/** The line under a field: its error as an alert, else its hint. */
export function Note({ id, error, hint }) {
    if (error)
        return (_jsx("small", { id: `${id}-not`, className: "hata", role: "alert", children: error }));
    return hint ? _jsx("small", { id: `${id}-not`, children: hint }) : null;
}
/** The attributes that tie a control to its note. */
export function described(id, error, hint) {
    return {
        id,
        'aria-invalid': error ? true : undefined,
        'aria-describedby': error || hint ? `${id}-not` : undefined,
    };
}
/** A labelled text field with its suffix and note. */
export function TextField({ form, k, label, hint, suffix, filter, onText, ...input }) {
    const id = fieldId(k);
    const error = form.err[k];
    return (_jsxs("div", { className: "alan", children: [_jsx("label", { htmlFor: id, children: label }), _jsxs("div", { className: suffix ? 'sonekli' : undefined, children: [_jsx("input", { type: "text", autoComplete: "off", spellCheck: false, ...input, ...described(id, error, hint), value: form.v[k], onChange: (e) => onText
                            ? onText(e.target.value)
                            : form.set(k, filter ? filter(e.target.value) : e.target.value) }), suffix && _jsx("span", { "aria-hidden": "true", children: suffix })] }), _jsx(Note, { id: id, error: error, hint: hint })] }));
}
/** A labelled select with its note. */
export function SelectField({ form, k, label, hint, options, disabled, }) {
    const id = fieldId(k);
    const error = form.err[k];
    return (_jsxs("div", { className: "alan", children: [_jsx("label", { htmlFor: id, children: label }), _jsx("select", { ...described(id, error, hint), value: form.v[k], disabled: disabled, onChange: (e) => form.set(k, e.target.value), children: options.map((o) => (_jsx("option", { value: o.value, children: o.label }, o.value))) }), _jsx(Note, { id: id, error: error, hint: hint })] }));
}
/** A segmented choice in a fieldset; the first option carries the field's id. */
export function ChoiceField({ form, k, label, options, toggle, onPick, }) {
    return (_jsxs("fieldset", { className: "alan secim", children: [_jsx("legend", { className: "alan-ad", children: label }), _jsx(Segmented, { id: fieldId(k), label: label, options: options, value: form.v[k], onChange: (id) => {
                    form.set(k, toggle && form.v[k] === id ? '' : id);
                    if (id !== form.v[k])
                        onPick?.(id);
                } })] }));
}
/** "Her ayın" [−] day [+]. */
export function DayStepper({ form, k, label, hint, }) {
    const id = fieldId(k);
    const error = form.err[k];
    const typed = /^\d+$/.test(form.v[k]) ? Number(form.v[k]) : null;
    const step = (d) => form.set(k, String(Math.min(31, Math.max(1, (typed ?? 1) + d))));
    return (_jsxs("div", { className: "alan", children: [_jsx("label", { htmlFor: id, children: label }), _jsxs("div", { className: "gun-adimlayici", children: [_jsx("span", { children: "Her ay\u0131n" }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", "aria-label": "Bir g\u00FCn \u00F6nce", disabled: typed !== null && typed <= 1, onClick: () => step(-1), children: "\u2212" }), _jsx("input", { type: "text", inputMode: "numeric", autoComplete: "off", spellCheck: false, ...described(id, error, hint), value: form.v[k], onChange: (e) => form.set(k, e.target.value.replace(/\D/g, '').slice(0, 2)) }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", "aria-label": "Bir g\u00FCn sonra", disabled: typed !== null && typed >= 31, onClick: () => step(1), children: "+" })] }), _jsx(Note, { id: id, error: error, hint: hint })] }));
}
/** The "Diğer bilgiler" section: closed until asked for or until one of its fields failed. */
export function Disclosure({ open, onToggle, summary, children, }) {
    const id = 'ek-diger';
    return (_jsxs("div", { className: "diger", children: [_jsxs("button", { type: "button", className: "diger-dugme", "aria-expanded": open, "aria-controls": id, onClick: onToggle, children: [_jsx(Icon, { name: "stack" }), _jsxs("span", { children: [_jsxs("span", { children: ["Di\u011Fer bilgiler ", _jsxs("span", { className: "soluk", children: ["(", summary, ")"] })] }), _jsx("small", { children: "sonra ekleyebilirsin" })] }), _jsx("span", { className: `diger-ok${open ? ' acik' : ''}`, children: _jsx(Icon, { name: "chevron" }) })] }), open && (_jsx("div", { id: id, className: "diger-alanlar", children: children }))] }));
}
/** Bank chips, the chosen one pressed, and a search over the whole catalogue. */
export function BankPicker({ form, k, label = 'Banka', optional, onPick, }) {
    const [searching, setSearching] = useState(false);
    const [query, setQuery] = useState('');
    const chosen = form.v[k];
    const first = BANKS.slice(0, 8);
    const chosenBank = BANKS.find((b) => b.id === chosen);
    const chips = chosenBank && !first.includes(chosenBank) ? [chosenBank, ...BANKS.slice(0, 7)] : first;
    const id = fieldId(k);
    const error = form.err[k];
    const pick = (b) => {
        const next = optional && b.id === chosen ? '' : b.id;
        form.set(k, next);
        onPick?.(next);
        setSearching(false);
        setQuery('');
    };
    const found = searchBanks(query);
    return (_jsxs("fieldset", { className: "alan banka-secici", "aria-describedby": error ? `${id}-not` : undefined, children: [_jsx("legend", { className: "alan-ad", children: label }), _jsxs("div", { className: "banka-cipleri", children: [chips.map((b, i) => (_jsxs("button", { id: i === 0 ? id : undefined, type: "button", className: "secim-cip", "aria-pressed": b.id === chosen, onClick: () => pick(b), children: [b.id === chosen && _jsx(Icon, { name: "tamam", size: 14 }), b.chip] }, b.id))), _jsx("button", { type: "button", className: "secim-cip", "aria-expanded": searching, onClick: () => setSearching((s) => !s), children: "T\u00FCm\u00FC \u203A" })] }), searching && (_jsxs("div", { className: "banka-ara", children: [_jsx("input", { type: "text", "aria-label": "Banka ara", autoComplete: "off", spellCheck: false, placeholder: `${BANK_COUNT} banka içinde ara`, value: query, autoFocus: true, onChange: (e) => setQuery(e.target.value) }), found.length ? (_jsx("ul", { children: found.map((b) => (_jsx("li", { children: _jsx("button", { type: "button", "aria-pressed": b.id === chosen, onClick: () => pick(b), children: b.name }) }, b.id))) })) : (_jsx("p", { className: "soluk", children: "Bu adla banka yok" }))] })), _jsx(Note, { id: id, error: error })] }));
}
/** "Profil": the owner select, with an inline row that adds a new owner. */
export function OwnerPicker({ owners, value, onChange, onAdd, }) {
    const [adding, setAdding] = useState(false);
    const [color, setColor] = useState(OWNER_PALETTE[owners.length % OWNER_PALETTE.length]);
    const current = owners.find((o) => o.id === value);
    return (_jsxs("fieldset", { className: "alan profil-secici", children: [_jsx("legend", { className: "alan-ad", children: "Profil" }), _jsxs("div", { className: "profil-satir", children: [_jsx("span", { className: "renk-nokta", style: { background: current?.color ?? 'var(--ink-3)' }, "aria-hidden": "true" }), _jsx("select", { "aria-label": "Profil", value: value, onChange: (e) => onChange(e.target.value), children: owners.map((o) => (_jsx("option", { value: o.id, children: o.name }, o.id))) }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", title: "Yeni profil", "aria-label": "Yeni profil", "aria-expanded": adding, onClick: () => setAdding((a) => !a), children: _jsx(Icon, { name: "plus", size: 16 }) })] }), adding && (_jsx(InlineAdd, { className: "profil-ekle", label: "Yeni profil ad\u0131", placeholder: "\u015Eirket ya da ki\u015Fi ad\u0131", onAdd: (name) => {
                    onAdd(name, color);
                    setAdding(false);
                }, children: _jsx("div", { role: "group", "aria-label": "Profil rengi", className: "renkler", children: OWNER_PALETTE.map((c) => (_jsx("button", { type: "button", "aria-label": c, "aria-pressed": c === color, style: { background: c }, onClick: () => setColor(c) }, c))) }) })), _jsx("small", { children: "\u015Eirket ya da ki\u015Fi; ki\u015Fisel / ticari ayr\u0131 se\u00E7ilir." })] }));
}
/** A focused name input with "Ekle" (Enter adds too), for adding an owner or a category. */
export function InlineAdd({ className, label, placeholder, onAdd, children, }) {
    const [text, setText] = useState('');
    const add = () => {
        if (!text.trim())
            return;
        onAdd(text.trim());
        setText('');
    };
    return (_jsxs("div", { className: className, children: [_jsx("input", { type: "text", "aria-label": label, placeholder: placeholder, maxLength: 32, autoComplete: "off", spellCheck: false, autoFocus: true, value: text, onChange: (e) => setText(e.target.value), onKeyDown: (e) => {
                    if (e.key === 'Enter') {
                        e.preventDefault();
                        add();
                    }
                } }), children, _jsx("button", { type: "button", className: "dugme kucuk", disabled: !text.trim(), onClick: add, children: "Ekle" })] }));
}
/** The bank picker and the record's name, which defaults to a name made from the bank. */
export function BankAndName({ form, bankKey, nameKey, label, placeholder, }) {
    return (_jsxs(_Fragment, { children: [_jsx(BankPicker, { form: form, k: bankKey }), _jsx(TextField, { form: form, k: nameKey, label: label, hint: "Bo\u015F b\u0131rak\u0131rsan banka ad\u0131", placeholder: placeholder(BANKS.find((b) => b.id === form.v[bankKey])), maxLength: 40 })] }));
}
