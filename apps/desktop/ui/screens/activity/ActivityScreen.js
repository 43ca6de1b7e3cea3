import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import './activity.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { ALL_OWNERS, MONTH_NAMES, activityEvents, filterByOwner, shortDateText, weekdayShortText, } from '../../engine';
import { Amount, Empty, Icon, Panel, Segmented } from '../kit';
const TYPES = [
    { id: 'tumu', label: 'Tümü' },
    { id: 'odeme', label: 'Ödemeler' },
    { id: 'geri', label: 'Geri almalar' },
    { id: 'ekstre', label: 'Ekstreler' },
    { id: 'bakiye', label: 'Güncel borç / bakiye' },
    { id: 'oran', label: 'Oran değişiklikleri' },
    { id: 'arsiv', label: 'Arşivlemeler' },
];
const TYPE_ICONS = {
    odeme: { icon: 'wallet', background: 'var(--grad-recurring)' },
    geri: { icon: 'repeat', background: 'var(--grad-neutral)' },
    ekstre: { icon: 'receipt', background: 'var(--grad-card)' },
    bakiye: { icon: 'card', background: 'var(--grad-overdraft)' },
    oran: { icon: 'chart', background: 'var(--grad-cheque)' },
    arsiv: { icon: 'stack', background: 'var(--grad-neutral)' },
};
const collator = new Intl.Collator('tr');
// Rows drawn at first and per press of "Daha eski hareketleri göster": a long history would
// otherwise draw thousands of rows on every visit.
const PAGE = 200;
const monthTitle = (date) => `${MONTH_NAMES[Number(date.slice(5, 7)) - 1]} ${date.slice(0, 4)}`;
function EventRow({ e, onOpen }) {
    const look = TYPE_ICONS[e.type];
    const name = `${shortDateText(e.date)}, ${e.name}, ${e.label}${e.amount ? `, ${e.amount}` : ''}`;
    return (_jsx("li", { children: _jsxs("button", { type: "button", className: `satir olay${e.muted ? ' soluk-satir' : ''}`, "aria-label": name, onClick: onOpen, children: [_jsxs("span", { className: "olay-gun", "aria-hidden": "true", children: [_jsx("b", { children: Number(e.date.slice(8)) }), _jsx("small", { children: weekdayShortText(e.date) })] }), _jsx("span", { className: "tur-simgesi", style: { background: look.background }, "aria-hidden": "true", children: _jsx(Icon, { name: look.icon, size: 17 }) }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: e.name }), _jsx("small", { children: e.label })] }), e.amount && _jsx(Amount, { className: "tutar", text: e.amount })] }) }));
}
export function ActivityScreen() {
    const { data, ctx, sahip, open } = useApp();
    const [kayit, setKayit] = useState('');
    const [tur, setTur] = useState('tumu');
    const [limit, setLimit] = useState(PAGE);
    const events = useMemo(() => {
        const shown = sahip === ALL_OWNERS ? data : { ...data, portfolio: filterByOwner(data.portfolio, sahip) };
        return activityEvents(shown, ctx);
    }, [data, ctx, sahip]);
    const records = useMemo(() => {
        const names = new Map();
        for (const e of events)
            if (!names.has(e.ref))
                names.set(e.ref, e.name);
        return [...names].sort((a, b) => collator.compare(a[1], b[1]));
    }, [events]);
    const shown = events.filter((e) => (!kayit || e.ref === kayit) && (tur === 'tumu' || e.type === tur));
    const months = [];
    for (const e of shown.slice(0, limit)) {
        const title = monthTitle(e.date);
        if (months.at(-1)?.title !== title)
            months.push({ title, events: [] });
        months.at(-1).events.push(e);
    }
    return (_jsxs("div", { className: "ekran hareketler-ekrani", children: [_jsxs("header", { className: "ekran-baslik", children: [_jsx("h1", { children: "Hareketler" }), _jsx("p", { className: "soluk", children: "\u00D6demeler, ekstreler ve de\u011Fi\u015Fiklikler" })] }), _jsxs("div", { className: "suzgecler", children: [_jsxs("label", { className: "suzgec-alan", children: [_jsx("span", { children: "Kay\u0131t" }), _jsxs("select", { value: kayit, onChange: (e) => {
                                    setKayit(e.target.value);
                                    setLimit(PAGE);
                                }, children: [_jsx("option", { value: "", children: "B\u00FCt\u00FCn kay\u0131tlar" }), records.map(([ref, name]) => (_jsx("option", { value: ref, children: name }, ref)))] })] }), _jsx(Segmented, { label: "T\u00FCr", options: TYPES, value: tur, onChange: (t) => {
                            setTur(t);
                            setLimit(PAGE);
                        }, className: "tur-secimi" }), _jsx("span", { className: "soluk sayac", "aria-live": "polite", children: `${shown.length} hareket` })] }), shown.length === 0 ? (_jsx(Empty, { text: "Bu s\u00FCzge\u00E7te hareket yok." })) : (months.map((m) => (_jsx(Panel, { title: m.title, className: "ay-paneli", children: _jsx("ul", { className: "satirlar", children: m.events.map((e) => (_jsx(EventRow, { e: e, onOpen: () => open({ type: 'detail', ref: e.ref }) }, e.id))) }) }, m.title)))), shown.length > limit && (_jsx("button", { type: "button", className: "dugme ikincil daha-eski", onClick: () => setLimit((n) => n + PAGE), children: "Daha eski hareketleri g\u00F6ster" }))] }));
}
