import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { daySummaryText, dayWeekdayText, rowOwners, rowTexts, shiftLines, } from '../../engine';
import { Amount, BankBadge, Icon, KindIcon, labelBank } from '../kit';
// One owner lookup per loaded data, shared by every row drawn from it.
const OWNERS = new WeakMap();
function ownersOf(data) {
    let f = OWNERS.get(data);
    if (!f)
        OWNERS.set(data, (f = rowOwners(data)));
    return f;
}
const Heading = ({ level, children }) => level === 2 ? _jsx("h2", { children: children }) : _jsx("h3", { children: children });
function RowIcon({ row }) {
    if (row.reflectedOn)
        return (_jsx("span", { className: "tur-simgesi yumusak", "aria-hidden": "true", children: _jsx(Icon, { name: "card", size: 16 }) }));
    const bank = labelBank(row.label);
    if (bank)
        return _jsx(BankBadge, { name: bank.name, colour: bank.colour, size: 32 });
    return _jsx(KindIcon, { kind: row.kind, label: row.label, name: row.name, size: 32 });
}
/** One calendar row: it opens the record's detail; "Ödendi" beside it opens the payment form. */
export function Row({ row }) {
    const { data, ctx, open } = useApp();
    const { yetkiOf } = useSharing();
    const t = rowTexts(row, ctx.today);
    const owner = ownersOf(data)(row.ref);
    const pay = row.item_ref && row.durum !== 'paid' && yetkiOf(row.ref).ode;
    const look = row.reflectedOn ? 'yansiyan' : row.durum === 'paid' ? 'odenmis' : '';
    return (_jsxs("li", { className: `takvim-satir ${look}`, children: [_jsxs("button", { type: "button", className: "satir", "aria-label": t.name, onClick: () => open({ type: 'detail', ref: row.ref }), children: [_jsx(RowIcon, { row: row }), _jsxs("span", { className: "satir-metin", children: [_jsxs("span", { className: "satir-ad", children: [owner && (_jsx("i", { className: "sahip-isaret", style: { background: owner.color ?? 'var(--ink-3)' }, title: owner.name })), _jsx("span", { className: "ad-metni", children: row.name }), t.last4 && _jsx("span", { className: "soluk son4", children: `•••• ${t.last4}` })] }), _jsx("small", { title: t.second, children: _jsx(Amount, { text: t.second }) })] }), _jsxs("span", { className: "satir-tutar", children: [_jsx("span", { className: "tutar", title: t.note ?? undefined, children: row.amount == null ? 'Tutar eksik' : _jsx(Amount, { text: t.amount }) }), t.tag && _jsx("span", { className: `etiket durum-${t.tag.tone}`, children: t.tag.text })] })] }), pay && (_jsx("button", { type: "button", className: "dugme kucuk odendi", "aria-label": `${row.name} ödendi olarak işaretle`, onClick: () => open({ type: 'pay', item_ref: row.item_ref }), children: "\u00D6dendi" }))] }));
}
function CutRow({ cut }) {
    const { open } = useApp();
    return (_jsx("li", { className: "takvim-satir", children: _jsxs("button", { type: "button", className: "satir", onClick: () => open({ type: 'detail', ref: cut.ref }), children: [_jsx("i", { className: "renk-nokta", style: { background: cut.gradient }, "aria-hidden": "true" }), _jsxs("span", { className: "satir-metin", children: [_jsxs("span", { className: "satir-ad", children: [cut.name, cut.last4 && _jsx("span", { className: "soluk son4", children: `•••• ${cut.last4}` })] }), _jsx("small", { children: "Hesap kesimi \u00B7 bu g\u00FCnden sonraki harcamalar bir sonraki ekstrede" })] })] }) }));
}
export function CutRows({ cuts }) {
    return (_jsx("ul", { className: "satirlar", children: cuts.map((c) => (_jsx(CutRow, { cut: c }, c.key))) }));
}
export function Rows({ rows }) {
    return (_jsx("ul", { className: "satirlar", children: rows.map((r) => (_jsx(Row, { row: r }, r.key))) }));
}
/** A day's header, rows and moved-due-date lines. */
export function DaySection({ group, level }) {
    const title = dayWeekdayText(group.date);
    return (_jsxs("section", { className: "gun-bolumu", "aria-label": title, children: [_jsxs("header", { className: "gun-basligi", children: [_jsx(Heading, { level: level, children: title }), _jsx("p", { className: "soluk", children: _jsx(Amount, { text: daySummaryText(group) }) })] }), _jsx(Rows, { rows: group.rows }), shiftLines(group.rows).map((l) => (_jsxs("p", { className: "kayma soluk", children: [_jsx(Icon, { name: "calendar", size: 14 }), l.text] }, l.key)))] }));
}
export const holidayLine = (h) => `${h.name} · ${h.half_day ? 'yarım gün, bankalar öğleden sonra kapalı' : 'resmî tatil, bankalar kapalı'}`;
/** The agenda's and the list view's days: overdue rows first, then each date in order. */
export function DayList({ list }) {
    return (_jsxs("div", { className: "gun-listesi", children: [list.overdue.length > 0 && (_jsxs("section", { className: "gun-bolumu gecikenler", "aria-label": "Gecikenler", children: [_jsx("header", { className: "gun-basligi", children: _jsx("h3", { children: "Gecikenler" }) }), _jsx(Rows, { rows: list.overdue })] })), list.days.map((d) => (_jsxs("div", { className: "liste-gunu", children: [d.group ? (_jsx(DaySection, { group: d.group, level: 3 })) : (_jsx("header", { className: "gun-basligi", children: _jsx("h3", { children: dayWeekdayText(d.date) }) })), d.holiday && _jsx("p", { className: "tatil-satiri soluk", children: d.holiday.name }), d.cuts.length > 0 && _jsx(CutRows, { cuts: d.cuts })] }, d.date)))] }));
}
