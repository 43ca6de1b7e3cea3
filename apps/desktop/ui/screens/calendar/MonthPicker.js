import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useId, useRef, useState } from 'react';
import { MONTH_SHORT_NAMES, formatMonth, monthOf, parseMonth } from '../../engine';
import { Icon } from '../kit';
/** The small "Ay seç" dialog under the month title. */
export function MonthPicker({ month, today, onChoose, onClose, }) {
    const [year, setYear] = useState(parseMonth(month).year);
    const box = useRef(null);
    const titleId = useId();
    const current = monthOf(today);
    useEffect(() => {
        box.current?.querySelector('[aria-pressed="true"]')?.focus();
        const down = (e) => {
            const t = e.target;
            if (!t || box.current?.contains(t) || t.closest('.ay-basligi'))
                return;
            onClose();
        };
        document.addEventListener('mousedown', down);
        return () => document.removeEventListener('mousedown', down);
    }, [onClose]);
    return (_jsxs("section", { ref: box, role: "dialog", "aria-labelledby": titleId, className: "ay-secici", onKeyDown: (e) => {
            if (e.key === 'Escape') {
                e.stopPropagation();
                onClose();
            }
        }, children: [_jsx("span", { id: titleId, className: "gizli-etiket", children: "Ay se\u00E7" }), _jsxs("div", { className: "yil-satiri", children: [_jsx("button", { type: "button", className: "ikon-dugme geri-ok", "aria-label": "\u00D6nceki y\u0131l", onClick: () => setYear((y) => y - 1), children: _jsx(Icon, { name: "chevron", size: 16 }) }), _jsx("span", { className: "yil", "aria-live": "polite", children: year }), _jsx("button", { type: "button", className: "ikon-dugme", "aria-label": "Sonraki y\u0131l", onClick: () => setYear((y) => y + 1), children: _jsx(Icon, { name: "chevron", size: 16 }) })] }), _jsx("div", { className: "ay-dugmeleri", children: MONTH_SHORT_NAMES.map((name, i) => {
                    const m = formatMonth(year, i + 1);
                    return (_jsx("button", { type: "button", className: m === current ? 'bu-ay' : undefined, "aria-pressed": m === month, "aria-current": m === current ? 'date' : undefined, onClick: () => onChoose(m), children: name }, name));
                }) }), _jsx("button", { type: "button", className: "bag", onClick: () => onChoose(current), children: "Bu aya d\u00F6n" })] }));
}
