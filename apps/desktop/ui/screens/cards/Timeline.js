import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
/** Days to the statement and to the due date on one scale; thicker for the best card. */
export function Timeline({ cut, days, scale, best, gradient, }) {
    const s = Math.max(scale, days, 1);
    const at = (n) => `${(n / s) * 100}%`;
    return (_jsxs("span", { className: `vade-cizgisi${best ? ' en-iyi' : ''}`, role: "img", "aria-label": `Kesime ${cut} gün, son ödemeye ${days} gün`, children: [_jsx("span", { className: "bekleme", style: { width: at(cut), background: gradient } }), _jsx("span", { className: "erteleme", style: { left: at(cut), width: at(days - cut), background: gradient } }), _jsx("span", { className: "vade-imi", style: { left: at(days) } })] }));
}
