import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useState } from 'react';
import { useApp } from '../../app/state';
import { addRecord, categoriesOf, findRecord, } from '../../engine';
import { ChoiceField, Disclosure, InlineAdd, SelectField, TextField, amountFieldText, optionalDateField, readAll, requiredAmountField, requiredDateField, requiredTextField, useForm, } from '../kit';
import { FormFrame, useOwner } from './Frame';
import { BANK_SOURCE, cardOptions, failSections, useRecordSave } from './LoanForms';
const FREQUENCIES = [
    { id: 'monthly', label: 'Her ay' },
    { id: 'quarterly', label: '3 ayda bir' },
    { id: 'yearly', label: 'Her yıl' },
];
/** The recurring payment form: "Düzenli ödeme ekle" / "Düzenli ödeme düzenle". */
export function RecurringForm({ refId }) {
    const { data } = useApp();
    const old = refId ? findRecord(data.portfolio, refId)?.entry : undefined;
    const label = refId ? data.labels[refId] : undefined;
    const form = useForm(() => ({
        tur: label?.category ?? '',
        ad: label?.name ?? old?.name ?? '',
        tutar: amountFieldText(old?.amount),
        degisken: label?.degisken ? '1' : '',
        siklik: old?.frequency ?? 'monthly',
        ilk: old?.first_date ?? '',
        bitis: old?.end_date ?? '',
        kaynak: old?.source_id ?? BANK_SOURCE,
    }));
    const [added, setAdded] = useState([]);
    const [newOpen, setNewOpen] = useState(false);
    const [more, setMore] = useState(false);
    const { owner, picker } = useOwner(refId);
    const save = useRecordSave(refId);
    const categories = [...categoriesOf(data.labels), ...added.filter((c) => !categoriesOf(data.labels).includes(c))];
    const varies = form.v.degisken === '1';
    const choose = (c) => {
        const name = form.v.ad;
        if (name.trim() === '' || name === form.v.tur)
            form.set('ad', c);
        form.set('tur', c);
    };
    const addCategory = (c) => {
        setAdded((a) => [...a, c]);
        choose(c);
        setNewOpen(false);
    };
    const submit = () => {
        const v = form.v;
        const { values, errors, order } = readAll([
            ['ad', () => requiredTextField(v.ad)],
            ['tutar', () => requiredAmountField(v.tutar)],
            ['ilk', () => requiredDateField(v.ilk)],
            [
                'bitis',
                () => {
                    const r = optionalDateField(v.bitis);
                    const first = requiredDateField(v.ilk).value;
                    return r.value && first && r.value < first ? { error: 'Bitiş ilk tarihten önce olamaz' } : r;
                },
            ],
        ]);
        if (order.some((k) => errors[k])) {
            failSections(errors, ['bitis'], setMore);
            form.fail(errors, order);
            return;
        }
        const name = values.ad;
        void save(owner, (id) => {
            const ob = {
                id,
                kind: 'recurring',
                name,
                source_id: v.kaynak,
                amount: values.tutar,
                first_date: values.ilk,
                frequency: v.siklik,
                count: null,
            };
            if (values.bitis)
                ob.end_date = values.bitis;
            const l = { name };
            if (v.tur)
                l.category = v.tur;
            if (varies)
                l.degisken = true;
            else if (label?.degisken !== undefined)
                l.degisken = false;
            return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { obligations: [ob] }) };
        });
    };
    return (_jsxs(FormFrame, { title: refId ? 'Düzenli ödeme düzenle' : 'Düzenli ödeme ekle', submit: refId ? 'Kaydet' : 'Ödemeyi ekle', target: { ref: refId }, onSubmit: submit, children: [picker, _jsxs("fieldset", { className: "alan", children: [_jsx("legend", { className: "alan-ad", children: "T\u00FCr" }), _jsxs("div", { className: "tur-cipleri", children: [categories.map((c) => (_jsx("button", { type: "button", className: "secim-cip", "aria-pressed": c === form.v.tur, onClick: () => choose(c), children: c }, c))), _jsx("button", { type: "button", className: "secim-cip yeni", "aria-expanded": newOpen, onClick: () => setNewOpen((o) => !o), children: "+ Yeni t\u00FCr" })] }), newOpen && (_jsx(InlineAdd, { className: "yeni-tur", label: "Yeni t\u00FCr", placeholder: "\u00D6rn. Jenerat\u00F6r bak\u0131m\u0131", onAdd: addCategory }))] }), _jsx(TextField, { form: form, k: "ad", label: "Ad", maxLength: 40, hint: "Ayn\u0131 t\u00FCrden birden fazla olabilir: Ev elektri\u011Fi, \u0130\u015F elektri\u011Fi, Depo elektri\u011Fi", placeholder: form.v.tur ? `Örn. Ev ${form.v.tur.toLocaleLowerCase('tr')}` : 'Örn. Ofis kirası' }), _jsx(TextField, { form: form, k: "tutar", label: varies ? 'Yaklaşık tutar' : 'Tutar', suffix: "\u20BA", inputMode: "decimal", hint: varies
                    ? 'İlk tahmin. Ödedikçe son 3 faturanın ortalaması kullanılır, tutar yaklaşık görünür.'
                    : 'Fatura gibi her ay değişiyorsa aşağıdan işaretle' }), _jsxs("label", { className: "onay", children: [_jsx("input", { type: "checkbox", checked: varies, onChange: (e) => form.set('degisken', e.target.checked ? '1' : '') }), _jsxs("span", { children: ["Tutar her ay de\u011Fi\u015Fir", _jsx("small", { children: "Elektrik, su, do\u011Falgaz gibi faturalar" })] })] }), _jsx(ChoiceField, { form: form, k: "siklik", label: "Ne s\u0131kl\u0131kla", options: FREQUENCIES }), _jsx(TextField, { form: form, k: "ilk", label: "\u0130lk \u00F6deme tarihi", type: "date" }), _jsxs(Disclosure, { open: more, onToggle: () => setMore((m) => !m), summary: "biti\u015F, nereden \u00F6dendi\u011Fi", children: [_jsx(TextField, { form: form, k: "bitis", label: "Biti\u015F tarihi", type: "date", hint: "Bo\u015Fsa s\u00FCresiz" }), _jsx(SelectField, { form: form, k: "kaynak", label: "Nereden \u00F6deniyor", hint: form.v.kaynak !== BANK_SOURCE && form.v.kaynak !== 'cash'
                            ? 'Karta yansır: tutar kartın ekstresinde sayılır, ayrıca ödenecek gibi görünmez'
                            : undefined, options: [
                            { value: BANK_SOURCE, label: 'Banka hesabı (otomatik ödeme / havale)' },
                            { value: 'cash', label: 'Nakit / gişe (elden ödüyorum)' },
                            ...cardOptions(data, ' (kart)'),
                        ] })] })] }));
}
