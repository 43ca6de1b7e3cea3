import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useId } from 'react';
const RING_COLOURS = [
    [1, '#ff9a8a', '#ff5c5c'],
    [0.8, '#ffc46b', '#ff9640'],
    [0.5, '#fff07a', '#ffd23f'],
    [0, '#8ef0a8', '#4ade80'],
];
/** Limit use as a ring; `used` is 0..1 and above 1 when over the limit. */
export function UsageRing({ used, size = 104, onClick, buttonLabel, }) {
    const id = useId();
    const stroke = Math.round(size * 0.105);
    const r = (size - stroke) / 2;
    const circumference = 2 * Math.PI * r;
    const shown = Math.min(1, Math.max(0, used));
    const [, from, to] = RING_COLOURS.find(([min]) => used >= min) ?? RING_COLOURS[3];
    const percent = Math.round(used * 100);
    const ring = (_jsxs("span", { className: "kullanim-halkasi", role: "img", "aria-label": `Limitin yüzde ${percent} kadarı dolu`, style: { width: size, height: size }, children: [_jsxs("svg", { width: size, height: size, viewBox: `0 0 ${size} ${size}`, "aria-hidden": "true", children: [_jsx("defs", { children: _jsxs("linearGradient", { id: id, x1: "0", y1: "0", x2: "1", y2: "1", children: [_jsx("stop", { offset: "0", stopColor: from }), _jsx("stop", { offset: "1", stopColor: to })] }) }), _jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: "var(--line-strong)", strokeWidth: stroke }), shown > 0 && (_jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: `url(#${id})`, strokeWidth: stroke, strokeLinecap: "round", strokeDasharray: `${circumference * shown} ${circumference}`, transform: `rotate(-90 ${size / 2} ${size / 2})` }))] }), _jsxs("span", { className: "halka-ic", "aria-hidden": "true", children: [_jsx("b", { children: `%${percent}` }), _jsx("small", { children: "dolu" })] })] }));
    return onClick ? (_jsx("button", { type: "button", className: "halka-dugmesi", "aria-label": buttonLabel, onClick: onClick, children: ring })) : (ring);
}
/** A thin bar of limit use. */
export function UsageMeter({ used, label }) {
    const shown = Math.min(1, Math.max(0, used));
    return (_jsx("div", { className: "kullanim-cubugu", role: "meter", "aria-label": label, "aria-valuemin": 0, "aria-valuemax": 100, "aria-valuenow": Math.round(shown * 100), children: _jsx("span", { style: { width: `${shown * 100}%` } }) }));
}
