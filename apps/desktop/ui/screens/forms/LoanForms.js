import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useState } from 'react';
import { useApp } from '../../app/state';
import { addRecord, bankById, bankLabelFields, editRecord, findRecord, } from '../../engine';
import { BankAndName, Disclosure, SelectField, TextField, amountFieldText, countField, optionalAmountField, optionalDateField, optionalRateField, rateFieldText, readAll, requiredAmountField, requiredBankField, requiredDateField, requiredTextField, useForm, } from '../kit';
import { FormFrame, useOwner, useSave } from './Frame';
/** Saves an added record, or merges an edited one into the stored record. */
export function useRecordSave(ref) {
    const { ctx } = useApp();
    const save = useSave();
    return (owner, build) => {
        const id = ref ?? crypto.randomUUID();
        const { label, add } = build(id);
        return save(editRecord(ref, (d) => add(d, id, label), ctx.today), id, owner);
    };
}
export function failSections(errors, section, open) {
    if (section.some((k) => errors[k]))
        open(true);
}
/** The loan form: "Kredi ekle" / "Kredi düzenle". */
export function LoanForm({ refId }) {
    const { data } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const label = refId ? data.labels[refId] : undefined;
    const form = useForm(() => ({
        banka: bankById(label?.bank_id) ? label.bank_id : '',
        ad: label?.name ?? '',
        taksit: amountFieldText(old?.installment_amount),
        ilk: old?.first_date ?? '',
        sayi: old ? String(old.count) : '',
        faiz: rateFieldText(old?.rates[0]?.rate_monthly_bp),
        cekilen: amountFieldText(old?.principal),
        kullanim: old?.drawn_on ?? '',
    }));
    const [more, setMore] = useState(false);
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['banka', () => requiredBankField(v.banka)],
            ['taksit', () => requiredAmountField(v.taksit)],
            ['ilk', () => requiredDateField(v.ilk)],
            ['sayi', () => countField(v.sayi, 480)],
            ['faiz', () => optionalRateField(v.faiz)],
            ['cekilen', () => optionalAmountField(v.cekilen)],
            ['kullanim', () => optionalDateField(v.kullanim)],
        ]);
        if (order.some((k) => errors[k])) {
            failSections(errors, ['faiz', 'cekilen', 'kullanim'], setMore);
            form.fail(errors, order);
            return;
        }
        const b = bankById(v.banka);
        const drawn = values.kullanim;
        const first = values.ilk;
        void save(owner, (id) => {
            const loan = {
                id,
                principal: values.cekilen,
                installment_amount: values.taksit,
                count: values.sayi,
                first_date: first,
                frequency: 'monthly',
                drawn_on: drawn,
                tax_profile: old?.tax_profile ?? 'individual',
                rates: values.faiz === null
                    ? []
                    : [{ rate_monthly_bp: values.faiz, valid_from: drawn ?? first, installment_amount: null }],
                balance_snapshots: [],
                early_close_fee_bp: old?.early_close_fee_bp ?? null,
            };
            return {
                label: { name: v.ad.trim() || `${b.name} kredisi`, ...bankLabelFields(b) },
                add: (d, i, l) => addRecord(d, i, l, { loans: [loan] }),
            };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Kredi düzenle' : 'Kredi ekle', submit: refId ? 'Kaydet' : 'Krediyi ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsx(BankAndName, { form: form, bankKey: "banka", nameKey: "ad", label: "Kredi ad\u0131", placeholder: (b) => (b ? `${b.name} kredisi` : 'Örn. İhtiyaç kredisi') }), _jsx(TextField, { form: form, k: "taksit", label: "Taksit tutar\u0131", suffix: "\u20BA", inputMode: "decimal" }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "ilk", label: "\u0130lk taksit tarihi", type: "date" }), _jsx(TextField, { form: form, k: "sayi", label: "Taksit say\u0131s\u0131", suffix: "taksit", placeholder: "12", inputMode: "numeric" })] }), _jsxs(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: "faiz, \u00E7ekilen tutar, kullan\u0131m tarihi", children: [_jsx(TextField, { form: form, k: "faiz", label: "Ayl\u0131k faiz oran\u0131", suffix: "%", placeholder: "3,25", hint: "Kalan bor\u00E7 bununla bulunur", inputMode: "decimal" }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "cekilen", label: "\u00C7ekilen tutar", suffix: "\u20BA", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "kullanim", label: "Kullan\u0131m tarihi", type: "date" })] })] })] }));
}
export const BANK_SOURCE = 'bank';
/** Every card of the portfolio by its label's name. */
export function cardOptions(data, suffix = '') {
    return (data.portfolio.cards ?? []).map((c) => ({
        value: c.account.source_id,
        label: `${data.labels[c.account.source_id]?.name || 'Kart'}${suffix}`,
    }));
}
/** The installment purchase form: "Taksit ekle" / "Taksiti düzenle". */
export function InstallmentForm({ refId }) {
    const { data } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const cards = cardOptions(data);
    const form = useForm(() => ({
        ad: old ? (data.labels[refId]?.name ?? old.name ?? '') : '',
        taksit: amountFieldText(old?.amount),
        sayi: old?.count ? String(old.count) : '',
        ilk: old?.first_date ?? '',
        kart: old ? (old.source_id ?? BANK_SOURCE) : (cards[0]?.value ?? BANK_SOURCE),
    }));
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['ad', () => requiredTextField(v.ad)],
            ['taksit', () => requiredAmountField(v.taksit)],
            ['sayi', () => countField(v.sayi, 120)],
            ['ilk', () => requiredDateField(v.ilk)],
        ]);
        if (order.some((k) => errors[k])) {
            form.fail(errors, order);
            return;
        }
        const name = values.ad;
        void save(owner, (id) => {
            const ob = {
                id,
                kind: 'installment',
                name,
                source_id: v.kart,
                amount: values.taksit,
                first_date: values.ilk,
                frequency: 'monthly',
                count: values.sayi,
            };
            return { label: { name }, add: (d, i, l) => addRecord(d, i, l, { obligations: [ob] }) };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Taksiti düzenle' : 'Taksit ekle', submit: refId ? 'Kaydet' : 'Taksiti ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsx(TextField, { form: form, k: "ad", label: "Ne ald\u0131n", placeholder: "\u00D6rn. Buzdolab\u0131", maxLength: 40 }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "taksit", label: "Ayl\u0131k taksit", suffix: "\u20BA", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "sayi", label: "Taksit say\u0131s\u0131", suffix: "taksit", placeholder: "6", inputMode: "numeric" })] }), _jsx(TextField, { form: form, k: "ilk", label: "\u0130lk taksit tarihi", type: "date" }), _jsx(SelectField, { form: form, k: "kart", label: "Hangi karttan", hint: form.v.kart !== BANK_SOURCE
                    ? 'Taksit kartın ekstresinde sayılır; ayrıca ödenecek gibi görünmez'
                    : undefined, options: [...cards, { value: BANK_SOURCE, label: 'Kartsız (mağaza / banka hesabı)' }] })] }));
}
