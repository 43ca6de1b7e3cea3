import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { amountText, monthShortText } from '../../engine';
const shortMonth = (month) => monthShortText(`${month}-01`);
/** Total debt by month: solid up to this month, dashed after it. */
export function TrendChart({ points }) {
    const n = points.length;
    const values = points.map((p) => p.amount);
    const hi = Math.max(1, ...values);
    const lo = 0.85 * Math.min(...values);
    const x = (i) => 10 + (i * 1180) / (n - 1);
    const y = (v) => 10 + 186 * (1 - (v - lo) / Math.max(1, hi - lo));
    const now = points.findIndex((p) => p.future) - 1;
    const current = now < 0 ? n - 1 : now;
    const line = (from, to) => points
        .slice(from, to + 1)
        .map((p, k) => `${k === 0 ? 'M' : 'L'}${x(from + k).toFixed(1)} ${y(p.amount).toFixed(1)}`)
        .join(' ');
    const solid = line(0, current);
    const area = `${solid} L${x(current).toFixed(1)} 206 L${x(0).toFixed(1)} 206 Z`;
    const labelled = points.map((_, i) => i % 3 === 0 || i === n - 1);
    return (_jsxs("figure", { className: "gidisat-cizimi", children: [_jsxs("svg", { viewBox: "0 0 1200 230", role: "img", "aria-label": "Toplam borcun aylara g\u00F6re seyri", children: [_jsx("defs", { children: _jsxs("linearGradient", { id: "gidisat-alan", x1: "0", y1: "0", x2: "0", y2: "1", children: [_jsx("stop", { offset: "0", stopColor: "#3B82F6", stopOpacity: "0.3" }), _jsx("stop", { offset: "1", stopColor: "#3B82F6", stopOpacity: "0" })] }) }), [0.25, 0.5, 0.75].map((f) => (_jsx("line", { x1: "0", x2: "1200", y1: 206 * f, y2: 206 * f, className: "kilavuz" }, f))), _jsx("path", { d: area, fill: "url(#gidisat-alan)" }), _jsx("path", { d: solid, fill: "none", stroke: "#3B82F6", strokeWidth: "3", strokeLinejoin: "round" }), current < n - 1 && (_jsx("path", { d: line(current, n - 1), fill: "none", stroke: "#3B82F6", strokeOpacity: "0.5", strokeWidth: "3", strokeDasharray: "7 8" })), _jsx("circle", { cx: x(current), cy: y(points[current].amount), r: "6", fill: "#3B82F6", className: "bugun-noktasi" })] }), _jsx("div", { className: "ay-etiketleri", "aria-hidden": "true", children: points.map((p, i) => labelled[i] ? (_jsx("span", { style: { left: `${(x(i) / 1200) * 100}%` }, className: i === 0 ? 'ilk' : i === n - 1 ? 'son' : undefined, children: shortMonth(p.month) }, p.month)) : null) }), _jsx("figcaption", { className: "gizli-etiket", children: points.map((p) => `${shortMonth(p.month)} ${p.month.slice(0, 4)}: ${amountText(p.amount, 'exact')}`).join('; ') })] }));
}
export const SLICE_COLOURS = {
    card: '#3B82F6',
    overdraft: '#38BDF8',
    loan: '#8B5CF6',
    installment: '#C084FC',
    cheque: '#F59E0B',
    personal: '#F472B6',
};
/** One arc per slice around a 168 px ring, the largest share in the middle. */
export function Donut({ slices }) {
    const size = 168;
    const stroke = 22;
    const r = (size - stroke) / 2;
    const c = 2 * Math.PI * r;
    const sum = slices.reduce((s, x) => s + x.share, 0) || 1;
    const gap = slices.length > 1 ? 3 : 0;
    const starts = slices.map((_, i) => slices.slice(0, i).reduce((t, x) => t + (x.share / sum) * c, 0));
    const top = slices[0];
    return (_jsxs("div", { className: "halka-grafik", style: { width: size, height: size }, children: [_jsxs("svg", { width: size, height: size, viewBox: `0 0 ${size} ${size}`, "aria-hidden": "true", children: [_jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: "var(--line)", strokeWidth: stroke }), slices.map((s, i) => {
                        const len = (s.share / sum) * c;
                        return (_jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: SLICE_COLOURS[s.id] ?? SLICE_COLOURS.card, strokeWidth: stroke, strokeDasharray: `${Math.max(0, len - gap)} ${c}`, strokeDashoffset: -starts[i], transform: `rotate(-90 ${size / 2} ${size / 2})` }, s.id));
                    })] }), top && (_jsxs("span", { className: "halka-ortasi", children: [_jsx("b", { children: `%${Math.round(top.share * 100)}` }), _jsx("small", { children: top.title })] }))] }));
}
/** The coming twelve months' least payments as bars; busy months amber. */
export function MonthBars({ months, colour, }) {
    const slot = 640 / 12;
    const bar = Math.min(22, 0.45 * slot);
    const max = Math.max(1, ...months.map((m) => m.value));
    const top = (v) => Math.min(148 - (v / max) * 140, 144);
    const avg = months.reduce((s, m) => s + m.value, 0) / Math.max(1, months.length);
    return (_jsxs("svg", { viewBox: "0 0 640 170", className: "ay-cubuklari", role: "list", "aria-label": "\u00D6n\u00FCm\u00FCzdeki 12 ay\u0131n en az \u00F6demesi", children: [months.map((m, i) => {
                const label = `${shortMonth(m.month)}: ${m.amount}${m.heavy ? ', sıkışık ay' : ''}`;
                const cx = slot * i + slot / 2;
                const t = top(m.value);
                return (_jsxs("g", { role: "listitem", "aria-label": label, children: [_jsx("title", { children: `${shortMonth(m.month)}: ${m.amount}` }), _jsx("path", { d: `M${cx - bar / 2} 148 V${t + 4} Q${cx - bar / 2} ${t} ${cx - bar / 2 + 4} ${t} H${cx + bar / 2 - 4} Q${cx + bar / 2} ${t} ${cx + bar / 2} ${t + 4} V148 Z`, fill: m.heavy ? '#F59E0B' : colour, fillOpacity: m.heavy ? 1 : 0.85 }), (i % 3 === 0 || i === months.length - 1) && (_jsx("text", { x: cx, y: "167", textAnchor: "middle", className: "eksen-yazisi", "aria-hidden": "true", children: shortMonth(m.month) }))] }, m.month));
            }), _jsx("line", { x1: "0", x2: "640", y1: top(avg), y2: top(avg), className: "ortalama-cizgisi", "aria-hidden": "true" })] }));
}
/** A small usage ring: amber from 80 %, empty without a usage. */
export function SmallRing({ usage }) {
    const size = 58;
    const stroke = 8;
    const r = (size - stroke) / 2;
    const c = 2 * Math.PI * r;
    const colour = usage !== null && usage >= 0.8 ? '#F59E0B' : '#6474F2';
    return (_jsxs("span", { className: "kucuk-halka", style: { width: size, height: size }, children: [_jsxs("svg", { width: size, height: size, viewBox: `0 0 ${size} ${size}`, "aria-hidden": "true", children: [_jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: "var(--line-strong)", strokeWidth: stroke }), usage !== null && usage > 0 && (_jsx("circle", { cx: size / 2, cy: size / 2, r: r, fill: "none", stroke: colour, strokeWidth: stroke, strokeLinecap: "round", strokeDasharray: `${c * Math.min(1, usage)} ${c}`, transform: `rotate(-90 ${size / 2} ${size / 2})` }))] }), _jsx("b", { children: usage === null ? '—' : `%${Math.round(usage * 100)}` })] }));
}
