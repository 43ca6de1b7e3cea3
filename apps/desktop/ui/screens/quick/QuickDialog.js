import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useEffect, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { KIND_GROUPS, activeOwners, filterPaymentList, filterStatementEntryList, paymentList, statementEntryList, } from '../../engine';
import { Amount, Icon, Modal } from '../kit';
import { PayEntry } from '../pay/PayEntry';
import './quick.css';
const modOf = (k) => (k.mod === 'ekstre' ? 'ekstre' : 'odeme');
const TIME_CHIPS = [
    ['tumu', 'Tümü'],
    ['geciken', 'Geciken'],
    ['hafta', 'Bu hafta'],
    ['ay', 'Bu ay'],
    ['gelmemis', 'Vadesi gelmemiş'],
    ['vadesiz', 'Vadesiz (KMH, kişi)'],
];
const STATUS_MS = 4000;
/** The `hizli` layer: everything payable, or every card awaiting a statement, filtered. */
export function QuickDialog({ katman }) {
    const { aktif, data, ctx, close, open } = useApp();
    const { yetkiOf } = useSharing();
    const [mod, setMod] = useState(modOf(katman));
    // Opening again while open (Ctrl+D, Ctrl+E) selects the mode asked for.
    const [seen, setSeen] = useState(katman);
    const [chosen, setChosen] = useState(null);
    if (seen !== katman) {
        setSeen(katman);
        setMod(modOf(katman));
        setChosen(null);
    }
    const [q, setQ] = useState('');
    const [zaman, setZaman] = useState('tumu');
    const [gruplar, setGruplar] = useState(new Set());
    const [sahipler, setSahipler] = useState(new Set());
    const [ekstreSahip, setEkstreSahip] = useState('tumu');
    const [status, setStatus] = useState(null);
    const list = useRef(null);
    const returned = useRef(false);
    const payRows = useMemo(() => paymentList(aktif, ctx).filter((r) => yetkiOf(r.ref).ode), [aktif, ctx, yetkiOf]);
    const cardRows = useMemo(() => statementEntryList(aktif, ctx).filter((r) => yetkiOf(r.ref).duzenle), [aktif, ctx, yetkiOf]);
    const owners = useMemo(() => activeOwners(data.portfolio), [data]);
    const manyOwners = owners.length > 1;
    const shownPay = useMemo(() => {
        const base = filterPaymentList(payRows, { q, zaman }, ctx.today);
        return base.filter((r) => (gruplar.size === 0 || gruplar.has(r.grup)) && (sahipler.size === 0 || sahipler.has(r.sahip)));
    }, [payRows, q, zaman, gruplar, sahipler, ctx.today]);
    const shownCards = useMemo(() => filterStatementEntryList(cardRows, { q, sahip: ekstreSahip }), [cardRows, q, ekstreSahip]);
    const groupsPresent = KIND_GROUPS.filter((g) => payRows.some((r) => r.grup === g.id));
    useEffect(() => {
        if (!status)
            return;
        const t = setTimeout(() => setStatus(null), STATUS_MS);
        return () => clearTimeout(t);
    }, [status]);
    // Back from the embedded form, or into the other mode: the first row takes the focus.
    useEffect(() => {
        if (chosen !== null)
            return;
        if (!returned.current) {
            returned.current = true;
            return;
        }
        list.current?.querySelector('[data-autofocus]')?.focus();
    }, [chosen, mod]);
    const toggle = (set, value, apply) => {
        const next = new Set(set);
        if (next.has(value))
            next.delete(value);
        else
            next.add(value);
        apply(next);
    };
    const backToList = () => setChosen(null);
    if (chosen !== null) {
        return (_jsx(Modal, { title: "\u00D6deme bildir", onClose: close, className: "hizli-modal", children: _jsx(PayEntry, { itemRef: chosen, embedded: true, onCancel: backToList, onSaved: () => {
                    setChosen(null);
                    setStatus('Ödeme kaydedildi');
                }, frame: ({ body, footer }) => (_jsxs("div", { className: "hizli-ic", children: [_jsx("button", { type: "button", className: "bag hizli-geri", onClick: backToList, children: "\u2190 Listeye d\u00F6n" }), body, _jsx("div", { className: "hizli-ic-alt", children: footer })] })) }) }));
    }
    const switcher = (_jsx("div", { className: "segmentli hizli-mod", role: "group", "aria-label": "\u0130\u015Flem", children: [
            ['odeme', 'Ödeme bildir', payRows.length],
            ['ekstre', 'Ekstre gir', cardRows.length],
        ].map(([id, label, n]) => (_jsxs("button", { type: "button", "aria-pressed": mod === id, onClick: () => setMod(id), children: [`${label} `, _jsx("span", { className: "hizli-sayi", children: n })] }, id))) }));
    const search = (_jsxs("div", { className: "hizli-ara", children: [_jsx(Icon, { name: "search", size: 16 }), _jsx("input", { type: "search", "aria-label": "S\u00FCz", placeholder: mod === 'odeme' ? 'Ad, banka, son 4 hane, profil ara' : 'Kart, banka, son 4 hane ara', value: q, onChange: (e) => setQ(e.target.value) }), q && (_jsx("button", { type: "button", className: "hizli-temizle", "aria-label": "Aramay\u0131 temizle", onClick: (e) => {
                    setQ('');
                    e.currentTarget.previousElementSibling?.focus();
                }, children: "\u00D7" }))] }));
    return (_jsx(Modal, { title: mod === 'odeme' ? 'Ödeme bildir' : 'Ekstre gir', onClose: close, className: "hizli-modal", children: _jsxs("div", { className: "hizli", ref: list, children: [switcher, search, mod === 'odeme' ? (_jsxs(_Fragment, { children: [_jsx("p", { role: "status", className: "hizli-durum", children: status }), _jsxs("div", { className: "hizli-cipler", role: "group", "aria-label": "S\u00FCzge\u00E7ler", children: [TIME_CHIPS.map(([id, label]) => (_jsx("button", { type: "button", className: "cip", "aria-pressed": zaman === id, onClick: () => setZaman(id), children: label }, id))), groupsPresent.length > 1 && _jsx("span", { className: "cip-ayrac", "aria-hidden": "true" }), groupsPresent.length > 1 &&
                                    groupsPresent.map((g) => (_jsx("button", { type: "button", className: "cip", "aria-pressed": gruplar.has(g.id), onClick: () => toggle(gruplar, g.id, setGruplar), children: g.ad }, g.id))), manyOwners && _jsx("span", { className: "cip-ayrac", "aria-hidden": "true" }), manyOwners &&
                                    owners.map((o) => (_jsx("button", { type: "button", className: "cip", "aria-pressed": sahipler.has(o.id), onClick: () => toggle(sahipler, o.id, setSahipler), children: o.name }, o.id)))] }), _jsx("p", { className: "hizli-satir-sayisi soluk", children: `${shownPay.length} / ${payRows.length} · vadesi gelmemişler de ödenebilir (tamamı, asgari ya da kısmi); KMH'ye istediğin zaman` }), payRows.length === 0 ? (_jsx("p", { className: "soluk", children: "\u00D6denecek kalem yok." })) : shownPay.length === 0 ? (_jsx("p", { className: "soluk", children: "Bu s\u00FCzge\u00E7te kalem yok." })) : (_jsx("ul", { className: "hizli-liste", children: shownPay.map((r, i) => (_jsx("li", { className: r.gecikti ? 'gecikmis' : undefined, children: _jsxs("button", { type: "button", className: "hizli-satir", "data-autofocus": i === 0 || undefined, onClick: () => setChosen(r.item_ref), children: [_jsxs("span", { className: "hizli-tarih", children: [_jsx("span", { children: r.tarih }), _jsx("small", { children: r.kalan })] }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: r.ad }), _jsx("small", { children: r.alt + (manyOwners ? ` · ${r.sahipAdi}` : '') })] }), _jsx(Amount, { className: `tutar${r.tutarEksik ? ' eksik-tutar' : ''}`, text: r.tutar }), _jsx("span", { className: "dugme kucuk odendi", "aria-hidden": "true", children: "\u00D6de" })] }) }, r.item_ref))) }))] })) : (_jsxs(_Fragment, { children: [manyOwners && (_jsx("div", { className: "hizli-cipler", role: "group", "aria-label": "Profil", children: [{ id: 'tumu', name: 'Tümü' }, ...owners].map((o) => (_jsx("button", { type: "button", className: "cip", "aria-pressed": ekstreSahip === o.id, onClick: () => setEkstreSahip(o.id), children: o.name }, o.id))) })), _jsx("p", { className: "soluk", children: "Hangi kart\u0131n ekstresi geldi? Kesimi ge\u00E7ip ekstresi beklenenler \u00F6nde." }), cardRows.length === 0 ? (_jsx("p", { className: "soluk", children: "Ekstre girilebilecek kart yok." })) : shownCards.length === 0 ? (_jsx("p", { className: "soluk", children: "Bu s\u00FCzge\u00E7te kart yok." })) : (_jsx("ul", { className: "hizli-liste", children: shownCards.map((r, i) => (_jsx("li", { className: r.pasif ? 'soluk-satir' : undefined, children: _jsxs("button", { type: "button", className: "hizli-satir", "data-autofocus": i === 0 || undefined, onClick: () => open({ type: 'statement', ref: r.ref }), children: [_jsx("span", { className: "mini-kart", "aria-hidden": "true", style: r.gradient ? { background: r.gradient } : undefined }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: r.ad }), _jsx("small", { children: r.alt })] }), _jsx("span", { className: `etiket${r.bekliyor ? ' uyari' : ''}`, children: r.not }), _jsx("span", { className: "dugme kucuk ekstre", "aria-hidden": "true", children: "Gir" })] }) }, r.ref))) }))] }))] }) }));
}
