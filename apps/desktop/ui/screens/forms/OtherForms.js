import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useState } from 'react';
import { useApp } from '../../app/state';
import { addRecord, bankById, bankLabelFields, debtInstallmentAmounts, findRecord, } from '../../engine';
import { BankAndName, BankPicker, ChoiceField, DayStepper, Disclosure, SelectField, TextField, amountFieldText, countField, dayOfMonthField, optionalAmountField, optionalBankField, optionalRateField, rateFieldText, readAll, requiredAmountField, requiredBankField, requiredDateField, requiredRateField, requiredTextField, useForm, } from '../kit';
import { FormFrame, useOwner } from './Frame';
import { failSections, useRecordSave } from './LoanForms';
const CHARGE_MONTHS = [
    { value: '1', label: 'Oca · Nis · Tem · Eki' },
    { value: '2', label: 'Şub · May · Ağu · Kas' },
    { value: '3', label: 'Mar · Haz · Eyl · Ara' },
];
/** The overdraft account form: "Hesap (KMH) ekle" / "Hesap (KMH) düzenle". */
export function OverdraftForm({ refId }) {
    const { data, ctx } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const label = refId ? data.labels[refId] : undefined;
    const form = useForm(() => {
        const terms = old?.account.terms.at(-1);
        return {
            banka: bankById(label?.bank_id) ? label.bank_id : '',
            ad: label?.name ?? '',
            limit: amountFieldText(label?.kmh_limit),
            kullanilan: old ? amountFieldText(old.account.balance) : '',
            faiz: rateFieldText(old?.account.rates.at(-1)?.rate_monthly_bp),
            siklik: terms?.charge_frequency ?? 'monthly',
            gun: String(terms?.charge_day ?? 31),
            aylar: String(terms?.anchor_month ?? 3),
        };
    });
    const [more, setMore] = useState(false);
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const quarterly = form.v.siklik === 'quarterly';
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['banka', () => requiredBankField(v.banka)],
            ['limit', () => requiredAmountField(v.limit)],
            [
                'kullanilan',
                () => (v.kullanilan.trim() === '' ? { error: 'Kullanmıyorsan 0 yaz' } : optionalAmountField(v.kullanilan)),
            ],
            ['faiz', () => requiredRateField(v.faiz)],
            ['gun', () => dayOfMonthField(v.gun)],
        ]);
        if (order.some((k) => errors[k])) {
            failSections(errors, ['gun', 'aylar'], setMore);
            form.fail(errors, order);
            return;
        }
        const b = bankById(v.banka);
        void save(owner, (id) => {
            const entry = {
                account: {
                    source_id: id,
                    tax_profile: old?.account.tax_profile ?? 'individual',
                    terms: [
                        {
                            charge_frequency: quarterly ? 'quarterly' : 'monthly',
                            charge_day: values.gun,
                            anchor_month: quarterly ? Number(v.aylar) : null,
                            valid_from: ctx.today,
                        },
                    ],
                    balance: values.kullanilan,
                    balance_snapshots: [],
                    rates: [{ rate_monthly_bp: values.faiz, valid_from: null }],
                },
            };
            // An untouched edit keeps the stored terms and their dates.
            const last = old?.account.terms.at(-1);
            const t = entry.account.terms[0];
            if (last && last.charge_frequency === t.charge_frequency && last.charge_day === t.charge_day && last.anchor_month === t.anchor_month)
                entry.account.terms = old.account.terms;
            else if (old?.account.terms.length)
                entry.account.terms = [...old.account.terms.filter((x) => x.valid_from !== ctx.today), t];
            const l = { name: v.ad.trim() || `${b.name} KMH`, ...bankLabelFields(b), kmh_limit: values.limit };
            return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { overdrafts: [entry] }) };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Hesap (KMH) düzenle' : 'Hesap (KMH) ekle', submit: refId ? 'Kaydet' : 'Hesabı ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsx(BankAndName, { form: form, bankKey: "banka", nameKey: "ad", label: "Hesap ad\u0131", placeholder: (b) => (b ? `${b.name} KMH` : 'Örn. Maaş hesabı') }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "limit", label: "Limit", suffix: "\u20BA", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "kullanilan", label: "Kullan\u0131lan tutar", suffix: "\u20BA", inputMode: "decimal", hint: "Bug\u00FCn eksideki tutar" })] }), _jsx(TextField, { form: form, k: "faiz", label: "Ayl\u0131k faiz oran\u0131", suffix: "%", placeholder: "4,25", inputMode: "decimal" }), _jsx(ChoiceField, { form: form, k: "siklik", label: "Faiz ne s\u0131kl\u0131kla al\u0131n\u0131yor", options: [
                    { id: 'monthly', label: 'Her ay' },
                    { id: 'quarterly', label: '3 ayda bir' },
                ] }), _jsxs(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: quarterly ? 'tahsil günü ve ayları' : 'tahsil günü', children: [_jsx(DayStepper, { form: form, k: "gun", label: "Faiz tahsil g\u00FCn\u00FC", hint: "Bilmiyorsan ay\u0131n son g\u00FCn\u00FC kals\u0131n" }), quarterly && _jsx(SelectField, { form: form, k: "aylar", label: "Tahsil aylar\u0131", options: CHARGE_MONTHS })] })] }));
}
/** The cheque or note form: "Çek / Senet ekle" / "Çek / Senet düzenle". */
export function ChequeForm({ refId }) {
    const { data } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const label = refId ? data.labels[refId] : undefined;
    const form = useForm(() => ({
        tur: old?.kind === 'note' ? 'note' : 'cheque',
        tutar: amountFieldText(old?.amount),
        vade: old?.first_date ?? '',
        kime: old?.name ?? label?.name ?? '',
        numara: '',
        banka: bankById(label?.bank_id) ? label.bank_id : '',
    }));
    const [more, setMore] = useState(false);
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const note = form.v.tur === 'note';
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['tutar', () => requiredAmountField(v.tutar)],
            ['vade', () => requiredDateField(v.vade)],
            ['kime', () => requiredTextField(v.kime)],
        ]);
        if (order.some((k) => errors[k])) {
            form.fail(errors, order);
            return;
        }
        const name = values.kime;
        const b = optionalBankField(v.banka);
        void save(owner, (id) => {
            const ob = {
                id,
                kind: note ? 'note' : 'cheque',
                name,
                source_id: null,
                amount: values.tutar,
                first_date: values.vade,
                frequency: 'monthly',
                count: 1,
            };
            const l = b ? { name, ...bankLabelFields(b) } : { name };
            return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { obligations: [ob] }) };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Çek / Senet düzenle' : 'Çek / Senet ekle', submit: refId ? 'Kaydet' : note ? 'Senedi ekle' : 'Çeki ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsx(ChoiceField, { form: form, k: "tur", label: "T\u00FCr", options: [
                    { id: 'cheque', label: 'Çek' },
                    { id: 'note', label: 'Senet' },
                ] }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "tutar", label: "Tutar", suffix: "\u20BA", placeholder: "0", inputMode: "decimal" }), _jsx(TextField, { form: form, k: "vade", label: "Vade", type: "date" })] }), _jsx(TextField, { form: form, k: "kime", label: note ? 'Alacaklı' : 'Kime verildi', placeholder: "Ki\u015Fi ya da firma ad\u0131", maxLength: 60 }), _jsxs(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: note ? 'senet numarası, banka' : 'çek numarası, banka', children: [_jsx(TextField, { form: form, k: "numara", label: note ? 'Senet numarası' : 'Çek numarası', maxLength: 30 }), _jsx(BankPicker, { form: form, k: "banka", optional: true })] })] }));
}
const UNIT_CHOICES = [
    { value: 'TRY', label: 'TL', suffix: '₺' },
    { value: 'USD', label: 'Dolar', suffix: '$' },
    { value: 'EUR', label: 'Euro', suffix: '€' },
    { value: 'XAU_G', label: 'Gram altın', suffix: 'gr' },
];
const TOO_MUCH = 'Taksitler toplam borcu aşıyor; taksit tutarını ya da sayısını düzelt';
function debtStart(debt, label) {
    const unit = UNIT_CHOICES.some((u) => u.value === debt?.unit) ? debt.unit : 'TRY';
    const text = (n) => amountFieldText(n, unit);
    if (!debt)
        return { kime: '', tutar: '', birim: 'TRY', vadeTuru: 'single', vade: '', taksit: '', sayi: '', ilk: '', faiz: '' };
    const single = !debt.open_ended && debt.count === 1 && debt.installment_amount === debt.principal;
    return {
        kime: debt.counterparty ?? label?.name ?? '',
        tutar: text(debt.principal),
        birim: unit,
        vadeTuru: debt.open_ended ? 'open' : single ? 'single' : 'installments',
        vade: single ? (debt.first_date ?? '') : '',
        taksit: !single && !debt.open_ended ? text(debt.installment_amount) : '',
        sayi: !single && !debt.open_ended && debt.count ? String(debt.count) : '',
        ilk: !single && !debt.open_ended ? (debt.first_date ?? '') : '',
        faiz: rateFieldText(debt.interest_rate_bp),
    };
}
/** The personal debt form: "Kişiye borç ekle" / "Kişiye borç düzenle". */
export function PersonalDebtForm({ refId }) {
    const { data } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const form = useForm(() => debtStart(old?.debt, refId ? data.labels[refId] : undefined));
    const [more, setMore] = useState(false);
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const unit = form.v.birim;
    const suffix = UNIT_CHOICES.find((u) => u.value === unit).suffix;
    const kind = form.v.vadeTuru;
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['kime', () => requiredTextField(v.kime)],
            ['tutar', () => requiredAmountField(v.tutar, unit)],
            ['vade', () => (kind === 'single' ? requiredDateField(v.vade) : { value: null })],
            ['taksit', () => (kind === 'installments' ? requiredAmountField(v.taksit, unit) : { value: null })],
            ['sayi', () => (kind === 'installments' ? countField(v.sayi, 240) : { value: null })],
            ['ilk', () => (kind === 'installments' ? requiredDateField(v.ilk) : { value: null })],
            ['faiz', () => optionalRateField(v.faiz)],
        ]);
        if (!order.some((k) => errors[k]) && kind === 'installments') {
            try {
                debtInstallmentAmounts(values.tutar, values.taksit, values.sayi);
            }
            catch (e) {
                if (!(e instanceof RangeError))
                    throw e;
                errors.taksit = TOO_MUCH;
            }
        }
        if (order.some((k) => errors[k])) {
            failSections(errors, ['faiz'], setMore);
            form.fail(errors, order);
            return;
        }
        const name = values.kime;
        const principal = values.tutar;
        void save(owner, (id) => {
            const debt = { id, unit, principal, counterparty: name, open_ended: kind === 'open' };
            if (kind === 'single')
                Object.assign(debt, { installment_amount: principal, count: 1, first_date: values.vade, frequency: 'monthly' });
            if (kind === 'installments')
                Object.assign(debt, {
                    installment_amount: values.taksit,
                    count: values.sayi,
                    first_date: values.ilk,
                    frequency: 'monthly',
                });
            if (values.faiz !== null)
                debt.interest_rate_bp = values.faiz;
            return { label: { name }, add: (d, i, l) => addRecord(d, i, l, { personal_debts: [{ debt }] }) };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Kişiye borç düzenle' : 'Kişiye borç ekle', submit: refId ? 'Kaydet' : 'Borcu ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsx(TextField, { form: form, k: "kime", label: "Kime", placeholder: "Ki\u015Finin ad\u0131", maxLength: 60 }), _jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "tutar", label: "Tutar", suffix: suffix, inputMode: "decimal" }), _jsx(SelectField, { form: form, k: "birim", label: "Birim", options: UNIT_CHOICES })] }), _jsx(ChoiceField, { form: form, k: "vadeTuru", label: "Ne zaman \u00F6denecek", options: [
                    { id: 'single', label: 'Tek tarih' },
                    { id: 'installments', label: 'Taksitli' },
                    { id: 'open', label: 'Vadesiz' },
                ] }), kind === 'single' && _jsx(TextField, { form: form, k: "vade", label: "Vade", type: "date" }), kind === 'installments' && (_jsxs(_Fragment, { children: [_jsxs("div", { className: "alan-satiri", children: [_jsx(TextField, { form: form, k: "taksit", label: "Ayl\u0131k taksit", suffix: suffix, inputMode: "decimal" }), _jsx(TextField, { form: form, k: "sayi", label: "Taksit say\u0131s\u0131", suffix: "taksit", placeholder: "6", inputMode: "numeric" })] }), _jsx(TextField, { form: form, k: "ilk", label: "\u0130lk taksit tarihi", type: "date" })] })), kind === 'open' && (_jsx("p", { className: "soluk", children: "Vadesiz bor\u00E7 takvimde ve \"Bu ay en az\"da g\u00F6r\u00FCnmez, toplam bor\u00E7ta g\u00F6r\u00FCn\u00FCr." })), _jsx(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: "faiz oran\u0131", children: _jsx(TextField, { form: form, k: "faiz", label: "Ayl\u0131k faiz oran\u0131", suffix: "%", placeholder: "0", hint: "\u0130ste\u011Fe ba\u011Fl\u0131", inputMode: "decimal" }) })] }));
}
