import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { memo } from 'react';
import { addDays, amountText, compactTotalText, monthShortText, recordGradient, } from '../../engine';
import { Icon, withoutMarker } from '../kit';
/** A cell is narrow: its estimate marker is the legend's "~". */
function CellAmount({ text }) {
    const shown = withoutMarker(text);
    return (_jsxs("span", { className: "tutar", children: [shown.text, shown.estimated && _jsx("small", { className: "yaklasik", children: "~" })] }));
}
const WEEKDAYS = ['Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt', 'Paz'];
const STEPS = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };
const Cell = memo(function Cell({ cell, limit, withMonth, selected, tabStop, onPress, }) {
    const own = cell.group?.rows.filter((r) => !r.reflectedOn) ?? [];
    const shown = own.length > limit ? own.slice(0, limit - 1) : own;
    const total = cell.group?.total;
    const classes = [
        'hucre',
        cell.today && 'hucre-bugun',
        selected && 'hucre-secili',
        cell.weekend && 'hucre-haftasonu',
        cell.holiday && (cell.holiday.half_day ? 'hucre-yarim-tatil' : 'hucre-tatil'),
        cell.past && 'hucre-gecmis',
        cell.late && 'hucre-gecikmis',
        cell.shade != null && 'hucre-yuklu',
    ];
    const style = cell.shade != null ? { '--yuk': `${cell.shade}%` } : undefined;
    return (_jsxs("button", { type: "button", className: classes.filter(Boolean).join(' '), "data-date": cell.date, tabIndex: tabStop ? 0 : -1, "aria-pressed": selected, "aria-current": cell.today ? 'date' : undefined, "aria-label": cell.name, style: style, onClick: () => onPress(cell.date), children: [_jsxs("span", { className: "hucre-ust", "aria-hidden": "true", children: [_jsxs("span", { className: "hucre-no", children: [cell.day, withMonth && ` ${monthShortText(cell.date)}`] }), _jsx("span", { className: "durum-noktalari", children: cell.group?.dots.slice(0, 3).map((d) => (_jsx("i", { className: `dnokta durum-${d}` }, d))) })] }), cell.holiday && (_jsx("span", { className: "tatil-etiketi", title: cell.holiday.name, "aria-hidden": "true", children: cell.holiday.half_day ? 'Yarım gün' : cell.holiday.name })), shown.length > 0 && (_jsxs("span", { className: "kalemler", "aria-hidden": "true", children: [shown.map((r) => (_jsxs("span", { className: `kalem durum-${r.durum}`, children: [_jsx("i", { style: { background: recordGradient(r.label, r.kind) ?? 'var(--ink-3)' } }), _jsx("span", { className: "kalem-ad", children: r.name }), r.amount == null ? _jsx("span", { className: "tutar", children: "eksik" }) : _jsx(CellAmount, { text: amountText(r.amount, r.amountStatus) })] }, r.key))), own.length > limit && _jsx("span", { className: "kalem daha-fazla", children: `+${own.length - limit + 1} ödeme` })] })), total && total.total > 0 && (_jsxs("span", { className: `hucre-toplam ${own.length > 1 ? 'vurgu' : ''}`, "aria-hidden": "true", children: [_jsx("span", { children: 'Toplam ' }), _jsx(CellAmount, { text: compactTotalText(total) })] })), cell.cuts.length > 0 && (_jsxs("span", { className: "kesim-isareti", "aria-hidden": "true", children: [_jsx(Icon, { name: "kesim", size: 12 }), cell.cuts.slice(0, 3).map((c) => (_jsx("i", { style: { background: c.gradient } }, c.key)))] })), cell.group && (_jsx("span", { className: "seritler", "aria-hidden": "true", children: cell.group.rows.slice(0, 4).map((r) => (_jsx("i", { style: { background: recordGradient(r.label, r.kind) ?? 'var(--ink-3)' } }, r.key))) }))] }));
});
/** The month or two-week grid: one roving tab stop, arrows bounded by the shown days. */
export function Grid({ grid, twoWeeks, selected, today, onPress, onMove, onEscape, }) {
    const shown = (d) => !!d && d >= grid.first && d <= grid.last;
    const stop = shown(selected) ? selected : shown(today) ? today : grid.first;
    const onKeyDown = (e) => {
        if (e.key === 'Escape') {
            onEscape();
            return;
        }
        const step = STEPS[e.key];
        const from = e.target.dataset.date;
        if (!step || !from)
            return;
        e.preventDefault();
        const to = addDays(from, step);
        if (!shown(to))
            return;
        onMove(to);
        e.currentTarget.querySelector(`[data-date="${to}"]`)?.focus();
    };
    return (_jsxs("div", { className: `takvim-izgara ${twoWeeks ? 'iki-hafta' : 'tam-ay'}`, role: "group", "aria-label": "Ay g\u00F6r\u00FCn\u00FCm\u00FC; g\u00FCnler aras\u0131nda ok tu\u015Flar\u0131yla gezilir", onKeyDown: onKeyDown, children: [WEEKDAYS.map((w) => (_jsx("span", { className: "hafta-gunu", "aria-hidden": "true", children: w }, w))), Array.from({ length: grid.lead }, (_, i) => (_jsx("span", { className: "hucre bos-hucre", "aria-hidden": "true" }, `bos${i}`))), grid.cells.map((c, i) => (_jsx(Cell, { cell: c, limit: twoWeeks ? 6 : 3, withMonth: twoWeeks && (i === 0 || c.day === 1), selected: c.date === selected, tabStop: c.date === stop, onPress: onPress }, i))), Array.from({ length: (7 - ((grid.lead + grid.cells.length) % 7)) % 7 }, (_, i) => (_jsx("span", { className: "hucre bos-hucre", "aria-hidden": "true" }, `son${i}`)))] }));
}
