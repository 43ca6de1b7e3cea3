import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo } from 'react';
import { billColumns, billRiseText, monthShortText, summaryText, } from '../../engine';
const money = (n) => (n === null ? '—' : summaryText(n));
/** "Fatura geçmişi": twelve months of a recurring bill against last year's. */
export function BillHistory({ stats }) {
    const columns = useMemo(() => billColumns(stats), [stats]);
    const rise = billRiseText(stats);
    return (_jsxs("section", { className: "ayrinti-bolum", children: [_jsx("h3", { children: "Fatura ge\u00E7mi\u015Fi" }), !stats.son ? (_jsx("p", { className: "soluk", children: "Hen\u00FCz \u00F6deme yok. Her ay \u00D6deme bildir ile \u00F6dedi\u011Fin tutar\u0131 girdik\u00E7e ge\u00E7mi\u015F ve ortalamalar burada birikir." })) : (_jsxs(_Fragment, { children: [rise && _jsx("p", { className: "form-not uyari-not", children: rise }), _jsx("ul", { className: "fatura-grafik", "aria-label": "Son 12 ay\u0131n \u00F6denen tutarlar\u0131", children: columns.map((c) => {
                            const month = monthShortText(`${c.ay}-01`);
                            const tip = `${month}: ` +
                                (c.amount ?? (c.planned ? 'ödenmedi' : 'fatura yok')) +
                                (c.lastYearText ? ` · geçen yıl ${c.lastYearText}` : '');
                            return (_jsxs("li", { title: tip, "aria-label": tip, tabIndex: 0, children: [_jsx("span", { className: `fatura-cubuk${c.empty ? ' bos-cubuk' : ''}${c.estimated ? ' tahmini-cubuk' : ''}`, style: { height: `${c.height * 100}%` } }), c.lastYear !== null && (_jsx("span", { className: "gecen-yil", style: { bottom: `${c.lastYear * 100}%` } })), _jsx("small", { "aria-hidden": "true", children: month })] }, c.ay));
                        }) }), _jsxs("p", { className: "fatura-lejant soluk", children: [_jsx("span", { className: "lejant-kare", "aria-hidden": "true" }), " \u00F6denen ", _jsx("span", { className: "lejant-cizgi", "aria-hidden": "true" }), ' ', "ge\u00E7en y\u0131l\u0131n ayn\u0131 ay\u0131"] }), _jsxs("dl", { className: "bilgiler", children: [_jsxs("div", { children: [_jsx("dt", { children: `Son ödeme (${monthShortText(`${stats.son.ay}-01`)})` }), _jsx("dd", { children: money(stats.son.tutar) })] }), _jsxs("div", { children: [_jsx("dt", { children: "3 ay ortalamas\u0131" }), _jsx("dd", { children: money(stats.ort3) })] }), _jsxs("div", { children: [_jsx("dt", { children: "6 ay ortalamas\u0131" }), _jsx("dd", { children: money(stats.ort6) })] }), _jsxs("div", { children: [_jsx("dt", { children: "Bu y\u0131l toplam" }), _jsx("dd", { children: money(stats.buYil || null) })] })] })] }))] }));
}
