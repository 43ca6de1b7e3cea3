import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useEffect, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { IMPORT_FIELDS, activeOwners, applyImport, decodeText, findHeaderRow, importLegacy, isLegacyData, matchColumns, maskedText, parseCsv, planSteps, toSheet, } from '../../engine';
import { Modal } from '../kit';
import { saveTemplate } from './saveTemplate';
import './import.css';
const FIELD_LABELS = {
    kind: 'Tür',
    bank: 'Banka',
    name: 'Ad',
    last4: 'Son 4 hane',
    limit: 'Limit',
    amount: 'Tutar / dönem borcu',
    minimum: 'Asgari',
    statement_day: 'Kesim günü',
    due_value: 'Son ödeme',
    principal: 'Anapara',
    installment_amount: 'Taksit tutarı',
    count: 'Taksit sayısı',
    first_date: 'İlk tarih / vade',
    interest_rate: 'Faiz oranı',
    counterparty: 'Kişi / firma',
    currency: 'Para birimi',
};
const KIND_CHOICES = [
    { value: '', label: 'Satırdaki türe göre' },
    { value: 'card', label: 'Hepsi kart' },
    { value: 'loan', label: 'Hepsi kredi' },
    { value: 'cheque', label: 'Hepsi çek' },
    { value: 'recurring', label: 'Hepsi düzenli ödeme' },
    { value: 'personal_debt', label: 'Hepsi kişiye borç' },
];
const SHOWN = 50;
const EXCEL_ERROR = "Excel dosyasını Excel'de 'Farklı kaydet → CSV (noktalı virgülle ayrılmış)' ile kaydedip onu seç.";
function missingText(e) {
    const fields = e.missing?.length ? e.missing : [...new Set(e.issues.map((i) => i.field))];
    return `eksik: ${fields.map((f) => FIELD_LABELS[f]).join(', ')}`;
}
function Preview({ plan }) {
    const ready = plan.ready.slice(0, SHOWN);
    const incomplete = plan.incomplete.slice(0, SHOWN);
    return (_jsxs("section", { className: "aktar-onizleme", "aria-labelledby": "aktar-onizleme-baslik", children: [_jsx("h3", { id: "aktar-onizleme-baslik", children: "\u00D6nizleme" }), _jsx("p", { className: "aktar-sayilar", role: "status", children: `${plan.ready.length} hazır · ${plan.incomplete.length} eksik · ${plan.unreadable.length} okunamadı · ${plan.duplicates.length} tekrar` }), ready.length + incomplete.length > 0 && (_jsxs("ul", { className: "aktar-satirlar", children: [ready.map((e) => (_jsxs("li", { children: [_jsxs("span", { className: "aktar-no", children: ["Sat\u0131r ", e.row] }), _jsx("span", { className: "aktar-ad", children: e.values.name ?? e.values.counterparty ?? e.values.bank ?? '—' }), _jsx("span", { className: "aktar-durum hazir", children: "haz\u0131r" })] }, e.row))), incomplete.map((e) => (_jsxs("li", { children: [_jsxs("span", { className: "aktar-no", children: ["Sat\u0131r ", e.row] }), _jsx("span", { className: "aktar-ad", children: e.values.name ?? e.values.bank ?? '—' }), _jsx("span", { className: "aktar-durum eksik", children: missingText(e) })] }, e.row)))] })), plan.incomplete.length > 0 && (_jsx("p", { className: "aktar-not", children: "Eksik sat\u0131rlar eklenmez; tabloyu d\u00FCzeltip yeniden se\u00E7ebilir ya da sonra elle ekleyebilirsin." }))] }));
}
function Choice(props) {
    return (_jsxs("div", { className: "alan", children: [_jsx("label", { htmlFor: props.id, children: props.label }), _jsx("select", { id: props.id, value: props.value, onChange: (e) => props.onChange(e.target.value), children: props.options.map((o) => (_jsx("option", { value: o.value, children: o.label }, o.value))) })] }));
}
function Mapping({ loaded, onChange }) {
    const headers = loaded.sheet.rows[loaded.header] ?? [];
    return (_jsxs("section", { "aria-labelledby": "aktar-sutunlar", children: [_jsx("h3", { id: "aktar-sutunlar", children: "S\u00FCtunlar" }), _jsx("div", { className: "aktar-esleme", children: IMPORT_FIELDS.map((field) => (_jsx(Choice, { id: `aktar-${field}`, label: FIELD_LABELS[field], value: String(loaded.mapping[field] ?? ''), options: [
                        { value: '', label: '—' },
                        ...headers.map((cell, i) => ({ value: String(i), label: maskedText(cell) || `Sütun ${i + 1}` })),
                    ], onChange: (v) => onChange(field, v === '' ? null : Number(v)) }, field))) })] }));
}
function Legacy({ legacy, onImport }) {
    const hareket = Number(legacy.transactions_count) || 0;
    return (_jsxs(_Fragment, { children: [_jsxs("p", { children: [`Eski Tessarin verisi: ${legacy.cards?.length ?? 0} kart, ${legacy.owners?.length ?? 0} profil`, hareket > 0 && `, ${hareket} hareket (aktarılmaz)`, "."] }), _jsx("p", { className: "aktar-not", children: "Kartlar profilleriyle, ek kartlar ana kartlar\u0131yla, g\u00FCncel bor\u00E7 bug\u00FCnk\u00FC tarihle eklenir. Yeniden aktar\u0131rsan yeni kartlar eklenir, var olan kartlar\u0131n g\u00FCncel borcu yenilenir." }), _jsx("button", { type: "button", className: "dugme", onClick: onImport, children: "Aktar" })] }));
}
function Start({ onTemplate, templateMessage }) {
    return (_jsxs(_Fragment, { children: [_jsx("p", { children: "Kartlar\u0131n\u0131, kredilerini ve di\u011Fer bor\u00E7lar\u0131n\u0131 tuttu\u011Fun tabloyu se\u00E7. S\u00FCtunlar\u0131 biz e\u015Fle\u015Ftiririz, sen kontrol edersin." }), _jsxs("section", { className: "aktar-sablon", "aria-labelledby": "aktar-sablon-baslik", children: [_jsx("h3", { id: "aktar-sablon-baslik", children: "Haz\u0131r \u015Fablonla daha kolay" }), _jsxs("ol", { children: [_jsx("li", { children: "\u015Eablonu indir ve Excel'de a\u00E7; her t\u00FCrden bir \u00F6rnek sat\u0131r var." }), _jsx("li", { children: "\u00D6rnek sat\u0131rlar\u0131 silip kendi kartlar\u0131n\u0131, kredilerini, d\u00FCzenli \u00F6demelerini, \u00E7eklerini yaz. T\u00FCr s\u00FCtununa \"Kredi kart\u0131\", \"Kredi\", \"D\u00FCzenli \u00F6deme\", \"\u00C7ek\" ya da \"Ki\u015Fiye bor\u00E7\" yaz." }), _jsx("li", { children: "Kaydet (bi\u00E7imi de\u011Fi\u015Ftirme) ve a\u015Fa\u011F\u0131dan se\u00E7." })] }), _jsx("small", { children: "KMH'yi faiz bilgisiyle birlikte Ekle \u2192 Hesap (KMH) ile ekle." }), _jsx("div", { children: _jsx("button", { type: "button", className: "dugme ikincil", onClick: onTemplate, children: "\u015Eablonu indir" }) })] }), templateMessage && (_jsx("p", { className: "aktar-mesaj", role: "status", children: templateMessage }))] }));
}
// Long sheets are planned a slice at a time between frames, so the window stays responsive
// and the share done can be shown.
const SLICE_MS = 40;
function usePlan(loaded, kind, owner, today) {
    const [state, setState] = useState({
        for: null,
        planned: null,
        progress: null,
    });
    const key = useMemo(() => ({ loaded, kind, owner, today }), [loaded, kind, owner, today]);
    useEffect(() => {
        if (!key.loaded)
            return;
        const { sheet, mapping, header } = key.loaded;
        const steps = planSteps(sheet, mapping, { header_row: header, kind: key.kind, unit_id: key.owner, today: key.today });
        let timer;
        const run = () => {
            const until = performance.now() + SLICE_MS;
            try {
                for (;;) {
                    const step = steps.next();
                    if (step.done)
                        return setState({ for: key, planned: { plan: step.value }, progress: null });
                    if (performance.now() > until) {
                        setState({ for: key, planned: null, progress: step.value });
                        timer = setTimeout(run, 0);
                        return;
                    }
                }
            }
            catch (e) {
                setState({ for: key, planned: { error: e instanceof Error ? e.message : String(e) }, progress: null });
            }
        };
        timer = setTimeout(run, 0);
        return () => clearTimeout(timer);
    }, [key]);
    const current = state.for === key;
    return { planned: current ? state.planned : null, progress: current ? state.progress : 0 };
}
/** Layer `import`: "Excel'den aktar". */
export function ImportDialog() {
    const { data, ctx, yeniSahip, update, close } = useApp();
    const owners = useMemo(() => activeOwners(data.portfolio), [data.portfolio]);
    const [loaded, setLoaded] = useState(null);
    const [legacy, setLegacy] = useState(null);
    const [kind, setKind] = useState('');
    const [owner, setOwner] = useState(yeniSahip);
    const [templateMessage, setTemplateMessage] = useState('');
    const [error, setError] = useState('');
    const [success, setSuccess] = useState('');
    const input = useRef(null);
    const { planned, progress } = usePlan(loaded, kind || null, owner, ctx.today);
    const plan = planned && 'plan' in planned ? planned.plan : null;
    const readyCount = plan?.ready.length ?? 0;
    const choose = async (e) => {
        const file = e.target.files?.[0];
        e.target.value = '';
        if (!file)
            return;
        setError('');
        setSuccess('');
        const name = file.name.toLowerCase();
        if (name.endsWith('.json')) {
            let json;
            try {
                json = JSON.parse(await file.text());
            }
            catch {
                setError('JSON dosyası okunamadı.');
                return;
            }
            if (isLegacyData(json))
                setLegacy(json);
            else
                setError('Bu dosya eski Tessarin verisi değil.');
            return;
        }
        if (name.endsWith('.xlsx') || name.endsWith('.xls')) {
            setError(EXCEL_ERROR);
            return;
        }
        const sheet = toSheet(file.name, parseCsv(decodeText(new Uint8Array(await file.arrayBuffer()))));
        if (sheet.rows.length < 2) {
            setError('Dosyada veri satırı bulunamadı.');
            return;
        }
        const header = findHeaderRow(sheet);
        setLoaded({ sheet, header, mapping: matchColumns(sheet.rows[header], sheet, header) });
    };
    const remap = (field, column) => setLoaded((l) => {
        if (!l)
            return l;
        const mapping = { ...l.mapping };
        if (column === null)
            delete mapping[field];
        else
            mapping[field] = column;
        return { ...l, mapping };
    });
    const add = async () => {
        if (!plan)
            return;
        const drafts = plan.ready.map((r) => r.draft);
        let counts = { eklenen: 0, atlanan: 0 };
        const saved = await update((d) => {
            const result = applyImport(d, drafts, owner, ctx.today, () => crypto.randomUUID());
            counts = result;
            return result.data;
        });
        if (!saved)
            return;
        setSuccess(`${counts.eklenen} kayıt eklendi${counts.atlanan ? `, ${counts.atlanan} kayıt (KMH ya da karta bağlı olmayan taksit) elle eklenmeli` : ''}.`);
        setLoaded(null);
    };
    const bringLegacy = async () => {
        if (!legacy)
            return;
        let r = { kart: 0, sahip: 0, guncellenen: 0, atlanan: 0, hareket: 0 };
        const saved = await update((d) => {
            const result = importLegacy(d, legacy, ctx.today);
            r = result;
            return result.data;
        });
        if (!saved)
            return;
        setSuccess(`${r.kart} kart ve ${r.sahip} profil eklendi` +
            (r.guncellenen ? `, ${r.guncellenen} kartın güncel borcu yenilendi` : '') +
            (r.atlanan ? `, ${r.atlanan} kart atlandı (kesim/son ödeme günü eksik)` : '') +
            (r.hareket
                ? `. ${r.hareket} hareket (harcama/ödeme günlüğü) aktarılmadı; yeni uygulama ödemeleri ekstreye bağlar`
                : '') +
            '.');
        setLegacy(null);
    };
    const footer = (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: close, children: "Kapat" }), loaded && (_jsxs("button", { type: "button", className: "dugme", disabled: readyCount === 0, onClick: () => void add(), children: [readyCount, " kayd\u0131 ekle"] }))] }));
    return (_jsxs(Modal, { title: "Excel'den aktar", variant: "sheet", onClose: close, footer: footer, className: "aktar", children: [success && (_jsxs("div", { className: "aktar-basari", role: "status", children: [_jsx("p", { children: success }), _jsx("button", { type: "button", className: "dugme", onClick: close, children: "Tamam" })] })), legacy ? (_jsx(Legacy, { legacy: legacy, onImport: () => void bringLegacy() })) : loaded ? (_jsxs(_Fragment, { children: [_jsxs("div", { className: "aktar-secimler", children: [_jsx(Choice, { id: "aktar-sahip", label: "Kay\u0131tlar kime ait", value: owner, options: owners.map((o) => ({ value: o.id, label: o.name })), onChange: setOwner }), _jsx(Choice, { id: "aktar-tur", label: "T\u00FCr", value: kind, options: KIND_CHOICES, onChange: (v) => setKind(v) })] }), _jsx(Mapping, { loaded: loaded, onChange: remap }), planned && 'error' in planned ? (_jsx("p", { className: "hata", role: "alert", children: planned.error })) : (plan && progress === null ? (_jsx(Preview, { plan: plan })) : (_jsxs("p", { className: "aktar-not", role: "status", children: ["\u00D6nizleme haz\u0131rlan\u0131yor\u2026 ", _jsx("progress", { max: 1, value: progress ?? 0, "aria-label": "\u00D6nizleme" })] })))] })) : (_jsxs(_Fragment, { children: [_jsx(Start, { onTemplate: () => void saveTemplate().then(setTemplateMessage), templateMessage: templateMessage }), _jsxs("div", { children: [_jsx("button", { type: "button", className: "dugme", onClick: () => input.current?.click(), children: "CSV dosyas\u0131 se\u00E7" }), _jsx("input", { ref: input, type: "file", accept: ".csv,.txt,.xlsx,.xls,.json", hidden: true, "aria-label": "CSV dosyas\u0131 se\u00E7", onChange: (e) => void choose(e) })] }), _jsx("p", { className: "aktar-not", children: "Excel dosyas\u0131 i\u00E7in: Excel'de Dosya \u2192 Farkl\u0131 kaydet \u2192 \"CSV (noktal\u0131 virg\u00FClle ayr\u0131lm\u0131\u015F)\". Tam kart numaras\u0131 okunmaz, yaln\u0131z son 4 hane al\u0131n\u0131r." }), error && (_jsx("p", { className: "hata", role: "alert", children: error }))] }))] }));
}
