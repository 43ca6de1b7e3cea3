import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { Icon } from '../kit';
import { NetworkMark } from './NetworkMark';
/** The main cards by statement day; the cards with the longest wait are highlighted. */
export function CutTable({ groups }) {
    const { open } = useApp();
    return (_jsxs("div", { className: "kesim-tablosu-kabi", children: [_jsxs("table", { className: "kesim-tablosu", children: [_jsx("thead", { children: _jsxs("tr", { children: [_jsx("th", { scope: "col", children: "Banka / profil" }), _jsx("th", { scope: "col", children: "Kesim" }), _jsx("th", { scope: "col", children: "Son \u00F6deme" }), _jsx("th", { scope: "col", children: "Vade" }), _jsx("th", { scope: "col", className: "sag", children: "Limit / bor\u00E7" }), _jsx("th", { scope: "col", "aria-label": "Ayr\u0131nt\u0131" })] }) }), groups.map((g) => (_jsxs("tbody", { children: [_jsx("tr", { className: "grup-satiri", children: _jsx("th", { scope: "rowgroup", colSpan: 6, children: `${g.title} · ${g.rows.length} kart` }) }), g.rows.map((r) => {
                                const sub = `${r.name} · ${r.owner}` + (r.last4 ? ` · ••${r.last4}` : '') + (r.inactive ? ' · pasif' : '');
                                return (_jsxs("tr", { className: `${r.best ? 'en-iyi' : ''}${r.inactive ? ' soluk-satir' : ''}`, "data-best": r.best || undefined, onClick: () => open({ type: 'detail', ref: r.ref }), children: [_jsx("td", { children: _jsxs("span", { className: "kesim-kart", children: [_jsx("span", { className: "renk-nokta", style: { background: r.gradient } }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: r.program ? `${r.bank} · ${r.program}` : r.bank }), _jsx("small", { children: sub })] }), r.network && _jsx(NetworkMark, { network: r.network, height: 10 })] }) }), _jsx("td", { children: r.day === null ? '—' : `Ayın ${r.day}'i` }), _jsx("td", { children: r.due ?? '—' }), _jsx("td", { className: "vade-hucre", children: r.days === null ? '—' : `${r.days} gün` }), _jsxs("td", { className: "sag", children: [_jsx("span", { className: "tutar", children: r.limit }), _jsx("small", { className: "soluk tutar", children: r.debt })] }), _jsx("td", { children: _jsx("button", { type: "button", className: "kesim-ayrinti", "aria-label": `${r.name} ayrıntısı`, onClick: (e) => {
                                                    e.stopPropagation();
                                                    open({ type: 'detail', ref: r.ref });
                                                }, children: _jsx(Icon, { name: "chevron", size: 16 }) }) })] }, r.ref));
                            })] }, g.id)))] }), _jsx("p", { className: "soluk not", children: "Vade: bug\u00FCn harcarsan son \u00F6demeye kalan g\u00FCn. En uzun vade ye\u015Fil." })] }));
}
