import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { BANK_PALETTE, CARD_NETWORKS, addRecord, bankById, bankGradient, bankLabelFields, currentGradient, duePreview, duePreviewText, editCard, findRecord, monthOf, nextPaletteGradient, parseDate, programsOf, termsForMonth, MONTH_NAMES, } from '../../engine';
import { BankPicker, CardFace, ChoiceField, DayStepper, Disclosure, FULL_CARD_NUMBER, Modal, SelectField, TextField, amountFieldText, dayOfMonthField, dayOrdinal, isFullCardNumber, lastFourField, optionalAmountField, optionalRateField, rateFieldText, readAll, requiredBankField, useForm, } from '../kit';
import { FormFrame, Missing, useOwner, useSave } from './Frame';
const OTHER = 'diger';
const NETWORKS = CARD_NETWORKS.map((n) => ({
    id: n.id,
    label: n.id === 'amex' ? 'American Express' : n.name,
}));
const NO_MAIN = 'Hangi kartın ek kartı?';
const emptyCard = () => ({
    banka: '',
    program: '',
    programAdi: '',
    ag: '',
    renk: '',
    ad: '',
    kesim: '',
    kural: 'offset_days',
    vade: '10',
    limit: '',
    son4: '',
    faiz: '',
    asgari: '',
    tur: 'ana',
    ana: '',
    vergi: 'individual',
    kullanim: 'aktif',
});
function mainCards(cards, labels, self) {
    return (cards ?? [])
        .filter((c) => !c.account.parent_card_id && c.account.source_id !== self)
        .map((c) => ({ value: c.account.source_id, label: labels[c.account.source_id]?.name || 'Kart' }));
}
/** The due preview text when both the statement day and the due value read. */
function useDueHint(form) {
    const { ctx } = useApp();
    const day = dayOfMonthField(form.v.kesim);
    const due = dayOfMonthField(form.v.vade);
    return useMemo(() => {
        if (day.value === undefined || due.value === undefined)
            return undefined;
        const p = duePreview(day.value, form.v.kural, due.value, ctx);
        return p ? duePreviewText(p) : undefined;
    }, [day.value, due.value, form.v.kural, ctx]);
}
function Preview({ form, gradient, inactive }) {
    const { ctx } = useApp();
    const bank = bankById(form.v.banka);
    const program = form.v.program === OTHER ? form.v.programAdi : form.v.program;
    const day = dayOfMonthField(form.v.kesim).value;
    const due = dayOfMonthField(form.v.vade).value;
    const p = day && due ? duePreview(day, form.v.kural, due, ctx) : null;
    const dueText = p ? `${parseDate(p.due).day} ${MONTH_NAMES[parseDate(p.due).month - 1]}` : '—';
    return (_jsxs("div", { className: "kart-onizleme", role: "img", "aria-label": "Kart \u00F6nizlemesi", children: [_jsx(CardFace, { bank: bank?.chip ?? 'Banka', program: program || null, name: form.v.ad.trim() || bank?.name || 'Kart adı', last4: /^\d{4}$/.test(form.v.son4) ? form.v.son4 : null, network: form.v.ag || null, gradient: gradient, inactive: inactive }), _jsxs("dl", { children: [_jsxs("div", { children: [_jsx("dt", { children: "Kesim" }), _jsx("dd", { children: day ? `Her ayın ${dayOrdinal(day)}` : '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "Son \u00F6deme" }), _jsx("dd", { children: dueText })] })] })] }));
}
function ProgramFields({ form, editing }) {
    const programs = programsOf(form.v.banka) ?? [];
    const bank = form.v.banka !== '';
    const first = bank || editing ? 'Seç (isteğe bağlı)' : 'Önce banka';
    return (_jsxs("div", { className: "alan-satiri", children: [_jsx(SelectField, { form: form, k: "program", label: "Kart program\u0131", disabled: !bank && !editing, options: [
                    { value: '', label: first },
                    ...programs.map((p) => ({ value: p, label: p })),
                    { value: OTHER, label: 'Diğer…' },
                ] }), form.v.program === OTHER && (_jsx(TextField, { form: form, k: "programAdi", label: "Program ad\u0131", placeholder: "\u00D6rn. Bonus Platinum", maxLength: 32 }))] }));
}
function Swatches({ form, current }) {
    return (_jsxs("fieldset", { className: "alan", children: [_jsx("legend", { className: "alan-ad", children: "Kart\u0131n rengi" }), _jsx("div", { className: "renk-orneleri", role: "group", "aria-label": "Kart\u0131n rengi", children: BANK_PALETTE.map((p) => (_jsx("button", { type: "button", "aria-label": p.name, "aria-pressed": p.gradient === current, style: { background: p.gradient }, onClick: () => form.set('renk', p.gradient) }, p.id))) })] }));
}
function LastFour({ form, hintState }) {
    const [took, setTook] = hintState;
    const onText = (text) => {
        if (isFullCardNumber(text)) {
            form.set('son4', '');
            form.setError('son4', FULL_CARD_NUMBER);
            setTook(false);
            return;
        }
        const digits = text.replace(/\D/g, '');
        setTook(digits.length > 4);
        form.set('son4', digits.slice(-4));
    };
    return (_jsx(TextField, { form: form, k: "son4", label: "Son 4 hane", placeholder: "1234", inputMode: "numeric", hint: took ? 'Yalnız son 4 haneyi aldık' : 'Tam kart numarası istemiyoruz', onText: onText }));
}
function DueFields({ form }) {
    const hint = useDueHint(form);
    const offset = form.v.kural === 'offset_days';
    const days = Array.from({ length: 31 }, (_, i) => String(i + 1));
    return (_jsxs(_Fragment, { children: [_jsx(ChoiceField, { form: form, k: "kural", label: "Son \u00F6deme", options: [
                    { id: 'offset_days', label: 'Kesimden sonra' },
                    { id: 'fixed_day', label: 'Ayın sabit günü' },
                ], onPick: (rule) => form.set('vade', rule === 'offset_days' ? '10' : '') }), offset ? (_jsx(SelectField, { form: form, k: "vade", label: "Kesimden ka\u00E7 g\u00FCn sonra", hint: hint, options: days.map((d) => ({ value: d, label: `${d} gün sonra` })) })) : (_jsx(SelectField, { form: form, k: "vade", label: "Ay\u0131n ka\u00E7\u0131nda", hint: hint, options: [
                    { value: '', label: 'Gün seç' },
                    ...days.map((d) => ({ value: d, label: `Ayın ${d}. günü` })),
                ] }))] }));
}
const TAX = [
    { id: 'individual', label: 'Kişisel' },
    { id: 'commercial', label: 'Ticari' },
];
function KindFields({ form, mains }) {
    return (_jsxs(_Fragment, { children: [_jsx(ChoiceField, { form: form, k: "tur", label: "Kart t\u00FCr\u00FC", options: [
                    { id: 'ana', label: 'Ana kart' },
                    { id: 'ek', label: 'Ek kart', disabled: mains.length === 0 },
                ] }), form.v.tur === 'ek' && (_jsx(SelectField, { form: form, k: "ana", label: "Hangi kart\u0131n ek kart\u0131", hint: "Harcamalar\u0131 ana kart\u0131n ekstresinde say\u0131l\u0131r", options: [{ value: '', label: 'Kart seç' }, ...mains] }))] }));
}
/** The readers shared by both card forms, in the order errors are looked at. */
function cardReaders(form) {
    const v = form.v;
    return [
        ['kesim', () => dayOfMonthField(v.kesim)],
        ['vade', () => dayOfMonthField(v.vade)],
        ['limit', () => optionalAmountField(v.limit)],
        ['son4', () => lastFourField(v.son4)],
        ['asgari', () => optionalRateField(v.asgari)],
        ['ana', () => (v.tur === 'ek' && !v.ana ? { error: NO_MAIN } : { value: v.tur === 'ek' ? v.ana : null })],
    ];
}
const programOf = (v) => (v.program === OTHER ? v.programAdi.trim() : v.program) || undefined;
/** `add-form` with kind card: "Kart ekle". */
export function CardAddForm({ katman }) {
    const { data } = useApp();
    const form = useForm(emptyCard);
    const [more, setMore] = useState(false);
    const took = useState(false);
    const { owner, picker } = useOwner(null);
    const save = useSave();
    const mains = mainCards(data.portfolio.cards, data.labels);
    const gradient = form.v.renk || bankGradient(form.v.banka) || nextPaletteGradient(data.labels);
    const bank = bankById(form.v.banka);
    void katman;
    const submit = () => {
        const v = form.v;
        const shared = cardReaders(form);
        const { values, errors, order } = readAll([
            ['banka', () => requiredBankField(v.banka)],
            shared[0],
            shared[1],
            shared[2],
            shared[3],
            ['faiz', () => optionalRateField(v.faiz)],
            shared[4],
            shared[5],
        ]);
        const failed = order.filter((k) => errors[k]);
        if (failed.length) {
            if (failed.some((k) => ['limit', 'son4', 'faiz', 'asgari', 'ana'].includes(k)))
                setMore(true);
            form.fail(errors, order);
            return;
        }
        const id = crypto.randomUUID();
        const b = bankById(v.banka);
        const entry = {
            account: {
                source_id: id,
                limit: values.limit,
                parent_card_id: values.ana,
                tax_profile: v.vergi,
                min_payment_bp: values.asgari,
                terms: [
                    {
                        statement_day: values.kesim,
                        due_rule: v.kural,
                        due_value: values.vade,
                        valid_from: null,
                    },
                ],
                statements: [],
            },
        };
        if (values.faiz !== null)
            entry.rates = [{ rate_monthly_bp: values.faiz, valid_from: null }];
        const label = { name: v.ad.trim() || b.name, ...bankLabelFields(b), gradient };
        if (values.son4)
            label.last4 = values.son4;
        const program = programOf(v);
        if (program)
            label.program = program;
        if (v.ag)
            label.network = v.ag;
        void save((d) => addRecord(d, id, label, { cards: [entry] }), id, owner);
    };
    return (_jsxs(FormFrame, { title: "Kart ekle", submit: "Kart\u0131 ekle", target: { ref: null }, variant: "sheet", onSubmit: submit, children: [_jsx(Preview, { form: form, gradient: gradient }), picker, _jsx(BankPicker, { form: form, k: "banka", onPick: () => form.set('program', '') }), _jsx(ProgramFields, { form: form }), _jsx(ChoiceField, { form: form, k: "ag", label: "Kart a\u011F\u0131", options: NETWORKS, toggle: true }), _jsx(Swatches, { form: form, current: gradient }), _jsx(TextField, { form: form, k: "ad", label: "Kart ad\u0131", hint: "Bo\u015F b\u0131rak\u0131rsan banka ad\u0131", placeholder: bank?.name ?? 'Örn. Bonus Kart', maxLength: 40 }), _jsx(DayStepper, { form: form, k: "kesim", label: "Hesap kesim g\u00FCn\u00FC" }), _jsx(DueFields, { form: form }), _jsxs(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: "limit, son 4 hane, faiz, asgari oran\u0131", children: [_jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "limit", label: "Limit", suffix: "\u20BA", placeholder: "0", inputMode: "decimal" }), _jsx(LastFour, { form: form, hintState: took })] }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "faiz", label: "Faiz oran\u0131 (ayl\u0131k)", suffix: "%", placeholder: "4,25", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "asgari", label: "Asgari \u00F6deme oran\u0131", suffix: "%", placeholder: "20", inputMode: "decimal", hint: form.v.vergi === 'commercial' ? 'Ticari kartta eklemeni öneririz' : 'Boşsa yasal oran kullanılır' })] }), _jsx(KindFields, { form: form, mains: mains }), _jsx(ChoiceField, { form: form, k: "vergi", label: "Kart kimin ad\u0131na", options: TAX })] })] }));
}
/** `edit-card`: "Kartı düzenle", keeping earlier terms for earlier periods. */
export function CardEditHost({ katman }) {
    const { data } = useApp();
    const ref = String(katman.ref ?? '');
    const found = findRecord(data.portfolio, ref);
    if (!found || found.kind !== 'card')
        return _jsx(Missing, {});
    return _jsx(CardEditSheet, { id: ref }, ref);
}
function CardEditSheet({ id }) {
    const { data, ctx, open } = useApp();
    const card = findRecord(data.portfolio, id).entry;
    const label = data.labels[id] ?? {};
    const [initial] = useState(() => {
        const a = card.account;
        const t = termsForMonth(a, monthOf(ctx.today));
        const known = programsOf(label.bank_id) ?? [];
        const program = label.program ?? '';
        const rule = t?.due_rule && t.due_value !== null ? t : null;
        return {
            ...emptyCard(),
            banka: bankById(label.bank_id) ? label.bank_id : '',
            program: program && !known.includes(program) ? OTHER : program,
            programAdi: program && !known.includes(program) ? program : '',
            ag: label.network ?? '',
            renk: BANK_PALETTE.find((p) => p.gradient === label.gradient)?.gradient ?? '',
            ad: label.name ?? '',
            son4: label.last4 ?? '',
            limit: amountFieldText(a.limit),
            kesim: t ? String(t.statement_day) : '',
            kural: rule ? rule.due_rule : 'offset_days',
            vade: rule ? String(rule.due_value) : '10',
            vergi: a.tax_profile ?? 'individual',
            asgari: rateFieldText(a.min_payment_bp),
            tur: a.parent_card_id ? 'ek' : 'ana',
            ana: a.parent_card_id ?? '',
            kullanim: a.inactive ? 'pasif' : 'aktif',
        };
    });
    const form = useForm(() => initial);
    const took = useState(false);
    const { owner, picker } = useOwner(id);
    const save = useSave();
    const mains = mainCards(data.portfolio.cards, data.labels, id);
    const gradient = form.v.renk || currentGradient(label.gradient);
    const back = () => open({ type: 'detail', ref: id });
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([...cardReaders(form)]);
        if (order.some((k) => errors[k])) {
            form.fail(errors, order, false);
            return;
        }
        const a = card.account;
        const b = bankById(v.banka);
        // Untouched fields the card never had stay absent.
        const tax = v.vergi === initial.vergi && a.tax_profile === undefined ? undefined : v.vergi;
        const min = values.asgari === null && a.min_payment_bp === undefined ? undefined : values.asgari;
        const change = (d) => editCard(d, id, {
            name: v.ad.trim() || b?.name || label.name || 'Kart',
            limit: values.limit,
            tax_profile: tax,
            min_payment_bp: min,
            parent_card_id: values.ana,
            inactive: v.kullanim === 'pasif',
            statement_day: values.kesim,
            due_rule: v.kural,
            due_value: values.vade,
            gradient: v.renk || label.gradient || BANK_PALETTE[0].gradient,
            ...(b ? bankLabelFields(b) : { bank: label.bank_id ? undefined : label.bank }),
            program: programOf(v),
            network: (v.ag || undefined),
            last4: values.son4 ?? undefined,
        }, ctx.today);
        void save(change, id, owner);
    };
    return (_jsx(Modal, { title: "Kart\u0131 d\u00FCzenle", variant: "sheet", onClose: back, className: "form-modal", footer: _jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: back, children: "Vazge\u00E7" }), _jsx("button", { type: "submit", form: "kart-duzenle", className: "dugme", children: "Kaydet" })] }), children: _jsxs("form", { id: "kart-duzenle", noValidate: true, className: "kayit-formu", onSubmit: (e) => {
                e.preventDefault();
                submit();
            }, children: [_jsx(Preview, { form: form, gradient: gradient, inactive: form.v.kullanim === 'pasif' }), picker, _jsx(ChoiceField, { form: form, k: "kullanim", label: "Kullan\u0131m", options: [
                        { id: 'aktif', label: 'Aktif' },
                        { id: 'pasif', label: 'Pasif (elimde, kullanmıyorum)' },
                    ] }), _jsx(BankPicker, { form: form, k: "banka", optional: true, onPick: () => form.set('program', '') }), _jsx(ProgramFields, { form: form, editing: true }), _jsx(ChoiceField, { form: form, k: "ag", label: "Kart a\u011F\u0131", options: NETWORKS, toggle: true }), _jsx(Swatches, { form: form, current: gradient }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "ad", label: "Kart ad\u0131", maxLength: 40 }), _jsx(LastFour, { form: form, hintState: took })] }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "limit", label: "Limit", suffix: "\u20BA", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "asgari", label: "Asgari \u00F6deme oran\u0131", suffix: "%", inputMode: "decimal" })] }), _jsx(DayStepper, { form: form, k: "kesim", label: "Hesap kesim g\u00FCn\u00FC", hint: "De\u011Fi\u015Firse eski kesim g\u00FCn\u00FC \u00F6nceki d\u00F6nemler i\u00E7in saklan\u0131r" }), _jsx(DueFields, { form: form }), _jsx(ChoiceField, { form: form, k: "vergi", label: "Ki\u015Fisel / ticari", options: TAX }), _jsx(KindFields, { form: form, mains: mains })] }) }));
}
