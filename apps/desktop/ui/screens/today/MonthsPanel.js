import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { formatMoney, monthShortText, summaryText } from '../../engine';
import { Panel } from '../kit';
export function MonthsPanel({ model }) {
    const largest = Math.max(1, ...model.chart.map((m) => m.minimum));
    return (_jsxs(Panel, { title: "\u00D6n\u00FCm\u00FCzdeki 12 ay", className: "aylar", children: [_jsx("ul", { className: "ay-cubuklari", "aria-label": "\u00D6n\u00FCm\u00FCzdeki 12 ay\u0131n en az \u00F6demesi", children: model.chart.map((m) => {
                    const name = monthShortText(`${m.month}-01`);
                    const amount = summaryText(m.minimum, 'exact');
                    return (_jsxs("li", { className: m.heavy ? 'yogun' : undefined, children: [_jsxs("div", { className: "ay-cubuk", role: "img", tabIndex: 0, "aria-label": `${name}: ${amount}${m.heavy ? ', yoğun ay' : ''}`, "data-ipucu": `${name} · ${amount}`, children: [m.heavy && (_jsx("span", { className: "yogun-etiket", "aria-hidden": "true", children: `Yoğun ay · ${formatMoney(m.minimum, { style: 'compact' })}` })), _jsx("span", { className: "cubuk", style: { height: `${Math.max(4, (m.minimum / largest) * 100)}%` } })] }), _jsx("span", { className: "ay-adi", "aria-hidden": "true", children: name })] }, m.month));
                }) }), model.normalMonth !== null && (_jsx("p", { className: "soluk", children: `Normal bir ay ${formatMoney(model.normalMonth, { style: 'compact' })} · kart tutarları tahmini` }))] }));
}
