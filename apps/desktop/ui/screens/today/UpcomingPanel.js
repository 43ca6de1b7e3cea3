import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { amountText, relativeDaysText, shortDateText, totals, totalsPart, totalsText, upcomingDays, } from '../../engine';
import { Amount, Empty, Icon, KindIcon, Panel } from '../kit';
const FIRST = 6;
function tagOf(row, today) {
    if (row.amount === null)
        return { text: 'eksik', tone: 'uyari' };
    if (row.amountStatus !== 'exact')
        return { text: 'tahmini', tone: 'notr' };
    return { text: relativeDaysText(today, row.date), tone: 'bilgi' };
}
export function UpcomingPanel() {
    const { aktif, ctx, open, setSekme } = useApp();
    const { yetkiOf } = useSharing();
    const [all, setAll] = useState(false);
    const rows = useMemo(() => upcomingDays(aktif, ctx, 6)
        .days.flatMap((d) => d.rows)
        .filter((r) => r.date && r.durum !== 'paid' && r.durum !== 'overdue' && !r.reflectedOn), [aktif, ctx]);
    const total = useMemo(() => totals(rows.map(totalsPart)), [rows]);
    const shown = all ? rows : rows.slice(0, FIRST);
    return (_jsx(Panel, { title: "Yakla\u015Fan \u00F6demeler", className: "yaklasan", actions: _jsx("button", { type: "button", className: "bag", onClick: () => setSekme('takvim'), children: "Takvimde g\u00F6r \u203A" }), children: rows.length === 0 ? (_jsx(Empty, { text: "Bu hafta \u00F6deme yok" })) : (_jsxs(_Fragment, { children: [_jsxs("div", { className: "alt-baslik", children: [_jsx("h3", { children: "Bu hafta" }), _jsx(Amount, { className: "tutar", text: totalsText(total) })] }), _jsx("ul", { className: "satirlar", children: shown.map((r) => {
                        const tag = tagOf(r, ctx.today);
                        const yetki = yetkiOf(r.ref);
                        const statement = r.kind === 'card' && r.amount === null && yetki.duzenle;
                        const pay = !statement && r.item_ref && yetki.ode;
                        return (_jsxs("li", { children: [_jsxs("button", { type: "button", className: "satir", onClick: () => open({ type: 'detail', ref: r.ref }), children: [_jsx(KindIcon, { kind: r.kind, label: r.label, name: r.name }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: r.name }), _jsx("small", { children: `${r.typeLabel} · ${shortDateText(r.date)}` })] }), _jsx(Amount, { className: "tutar", text: amountText(r.amount, r.amountStatus) }), _jsx("span", { className: `etiket ${tag.tone}`, children: tag.text })] }), statement && (_jsx("button", { type: "button", className: "dugme kucuk ekstre", onClick: () => open({ type: 'statement', ref: r.ref }), children: "Ekstre gir" })), pay && (_jsx("button", { type: "button", className: "dugme kucuk odendi", onClick: () => open({ type: 'pay', item_ref: r.item_ref }), children: "\u00D6dendi" }))] }, r.key));
                    }) }), rows.length > FIRST && (_jsxs("button", { type: "button", className: "bag daha", "aria-expanded": all, onClick: () => setAll((v) => !v), children: [all ? 'Daha az göster' : `${rows.length - FIRST} ödeme daha`, _jsx(Icon, { name: "chevron", size: 14 })] }))] })) }));
}
