import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import { dayWeekdayText } from '../../engine';
import { CutRows, DaySection, holidayLine } from './DayList';
const GAP = 8;
const FIRST_HEIGHT = 220;
/** Beside the cell, to its left when the right side would leave the panel; kept inside it. */
export function placePopover(cell, panel, height) {
    const width = Math.min(430, panel.width - 24);
    let left = cell.right + GAP;
    if (left + width > panel.width - GAP)
        left = cell.left - width - GAP;
    left = Math.max(GAP, Math.min(left, panel.width - width - GAP));
    const top = Math.max(GAP, Math.min(cell.top, panel.height - height - GAP));
    return { left, top, width };
}
export function DayPopover({ cell, filter, placeKey, onClose, }) {
    const box = useRef(null);
    const titleId = useId();
    const [place, setPlace] = useState(null);
    useLayoutEffect(() => {
        // The panel is the popover's positioned parent; its ref is not yet set on the first mount.
        const p = box.current?.offsetParent;
        const target = p?.querySelector(`[data-date="${cell.date}"]`);
        if (!p || !target)
            return;
        const pr = p.getBoundingClientRect();
        const cr = target.getBoundingClientRect();
        const rel = { left: cr.left - pr.left, right: cr.right - pr.left, top: cr.top - pr.top };
        const size = { width: pr.width, height: pr.height };
        const first = placePopover(rel, size, FIRST_HEIGHT);
        // Placed once at the first guess to be measured, then again at its drawn height.
        if (box.current) {
            box.current.style.width = `${first.width}px`;
            setPlace(placePopover(rel, size, box.current.offsetHeight || FIRST_HEIGHT));
        }
    }, [cell.date, placeKey]);
    // A day near the window's foot: the whole popover is brought into view once placed.
    useEffect(() => {
        if (place)
            box.current?.scrollIntoView?.({ block: 'nearest' });
    }, [place]);
    useEffect(() => {
        const down = (e) => {
            const t = e.target;
            if (!t || box.current?.contains(t) || t.closest('[data-date]'))
                return;
            onClose(false);
        };
        document.addEventListener('mousedown', down);
        return () => document.removeEventListener('mousedown', down);
    }, [onClose]);
    const title = dayWeekdayText(cell.date);
    const group = cell.group;
    return (_jsxs("section", { ref: box, role: "dialog", "aria-labelledby": titleId, className: "gun-kutusu", style: place ? { left: place.left, top: place.top, width: place.width } : { visibility: 'hidden' }, onKeyDown: (e) => {
            if (e.key === 'Escape') {
                e.stopPropagation();
                onClose(true);
            }
        }, children: [_jsx("span", { id: titleId, className: "gizli-etiket", children: `${title} ayrıntısı` }), _jsx("button", { type: "button", className: "modal-kapat gun-kutusu-kapat", "aria-label": "Kapat", onClick: () => onClose(true), children: "\u00D7" }), group ? (_jsx(DaySection, { group: group, level: 2 })) : (_jsxs("header", { className: "gun-basligi", children: [_jsx("h2", { children: title }), cell.cuts.length === 0 && (_jsx("p", { className: "soluk", children: filter === 'kesimler' ? 'Bu gün hesap kesimi yok' : 'Bu gün ödeme yok' }))] })), cell.holiday && _jsx("p", { className: "tatil-satiri", children: holidayLine(cell.holiday) }), cell.cuts.length > 0 && (_jsxs("section", { className: "gun-bolumu", "aria-label": "Hesap kesimleri", children: [_jsx("h3", { children: "Hesap kesimi" }), _jsx(CutRows, { cuts: cell.cuts })] }))] }));
}
