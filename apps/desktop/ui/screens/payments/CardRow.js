import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useLayoutEffect, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { CardFace, labelFace, Panel, withoutMarker } from '../kit';
const FACE = 220;
const GAP = 16;
/** How many faces fit a row of this width. */
export const columnsFor = (width) => Math.max(1, Math.floor((width + GAP) / (FACE + GAP)));
function caption(c) {
    if (c.overdue)
        return { text: 'Gecikti', late: true };
    if (c.due)
        return { text: `Son ${c.due}` };
    if (c.waiting)
        return { text: 'Ekstre bekleniyor' };
    return { text: 'Dönem borcu' };
}
export function CardRow({ cards }) {
    const { open, setSekme } = useApp();
    const row = useRef(null);
    const [columns, setColumns] = useState(1);
    useLayoutEffect(() => {
        const el = row.current;
        if (!el)
            return;
        setColumns(columnsFor(el.clientWidth));
        if (typeof ResizeObserver === 'undefined')
            return;
        const watch = new ResizeObserver(([entry]) => setColumns(columnsFor(entry.contentRect.width)));
        watch.observe(el);
        return () => watch.disconnect();
    }, []);
    const all = columns >= cards.length;
    return (_jsx(Panel, { title: `Kartlar · ${cards.length}`, className: "kart-satiri", actions: _jsx("button", { type: "button", className: "bag", onClick: () => setSekme('kartlar'), children: all ? 'Tümü ›' : `Tümü (${cards.length}) ›` }), children: _jsx("ul", { ref: row, className: "kart-sirasi", style: { gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }, children: cards.slice(0, columns).map((c) => {
                const cap = caption(c);
                return (_jsx("li", { children: _jsxs("button", { type: "button", className: "yuz-dugmesi", "aria-label": `${c.name}, ${cap.text}, ${c.amount}`, onClick: () => open({ type: 'detail', ref: c.ref }), children: [_jsx(CardFace, { ...labelFace(c.label, c.name), name: c.name, owner: c.owner, gradient: c.gradient ?? 'var(--sir-patlican)', inactive: c.inactive }), _jsxs("span", { className: "yuz-alti", children: [_jsx("span", { className: cap.late ? 'durum-cip gecikti' : 'soluk', children: cap.text }), _jsx("span", { className: "tutar", children: withoutMarker(c.amount).text })] })] }) }, c.ref));
            }) }) }));
}
