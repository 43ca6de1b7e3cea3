import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { Amount, CardFace, labelFace, UsageMeter } from '../kit';
const STRIP = 30;
function Figures({ c }) {
    const { open } = useApp();
    const { yetkiOf } = useSharing();
    if (c.overdue)
        return _jsx("span", { className: "durum-cip gecikti", children: "Gecikti" });
    if (!c.inactive && c.waiting && yetkiOf(c.ref).duzenle)
        return (_jsx("button", { type: "button", className: "dugme ekstre kucuk", onClick: () => open({ type: 'statement', ref: c.ref }), children: "Yeni ekstre?" }));
    if (c.supplementary)
        return _jsx("p", { className: "soluk", children: "Ek kart; harcamalar ana kart\u0131n ekstresinde" });
    const percent = c.used === null ? null : Math.round(c.used * 100);
    return (_jsxs("div", { className: "deste-rakamlari", children: [_jsxs("div", { children: [_jsx("small", { className: "soluk", children: "D\u00F6nem borcu" }), _jsx("b", { className: `tutar${/\d/.test(c.amount) ? '' : ' eksik'}`, children: _jsx(Amount, { text: c.amount }) })] }), _jsxs("div", { children: [_jsx("small", { className: "soluk", children: "Kullan\u0131labilir limit" }), _jsx("b", { className: "tutar", children: c.over ? _jsx(Amount, { text: `−${c.over}` }) : c.available ? _jsx(Amount, { text: c.available }) : c.limitMissing ? 'Limit eksik' : '—' })] }), percent !== null && (_jsx("div", { className: `deste-metre${percent >= 100 ? ' dolu' : percent >= 80 ? ' yuksek' : ''}`, children: _jsx(UsageMeter, { used: Math.max(0.02, c.used), label: `Doluluk %${percent}` }) })), _jsxs("dl", { className: "kucuk-rakamlar", children: [_jsxs("div", { children: [_jsx("dt", { children: "Son \u00F6deme" }), _jsx("dd", { children: c.due ?? '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "Asgari" }), _jsx("dd", { children: c.minimum ? _jsx(Amount, { text: c.minimum }) : '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "Doluluk" }), _jsx("dd", { children: percent === null ? '—' : `%${percent}` })] })] })] }));
}
/** One owner's cards: one in front, the others as strips behind it. */
export function OwnerDeck({ owner, cards }) {
    const { open } = useApp();
    const [front, setFront] = useState(cards[0].ref);
    const shown = cards.find((c) => c.ref === front) ?? cards[0];
    const behind = cards.filter((c) => c !== shown);
    const face = labelFace(shown.label, shown.name);
    return (_jsxs("section", { className: "sahip-destesi", "aria-label": `${owner} kartları`, children: [_jsxs("header", { className: "alt-baslik", children: [_jsx("h3", { children: owner }), _jsx("span", { className: "soluk", children: `${cards.length} kart` })] }), _jsxs("div", { className: "deste-govde", children: [_jsxs("div", { className: "deste-yigin", children: [behind.length > 0 && (_jsx("ul", { className: "deste-seritleri", style: { height: behind.length * STRIP }, children: behind.map((c) => {
                                    const f = labelFace(c.label, c.name);
                                    return (_jsx("li", { children: _jsxs("button", { type: "button", className: "deste-serit", style: { background: c.gradient ?? 'var(--sir-patlican)' }, "aria-label": `${c.name} kartını öne al`, onClick: () => setFront(c.ref), children: [_jsxs("span", { className: "deste-serit-banka", children: [f.program ? `${f.bank} · ${f.program}` : f.bank, _jsx("span", { className: "deste-serit-no", children: f.last4 ? ` •••• ${f.last4}` : ' ····' })] }), _jsx("span", { children: c.inactive ? 'Pasif' : `Son ödeme ${c.due ?? '—'}` })] }) }, c.ref));
                                }) })), _jsx("button", { type: "button", className: "yuz-dugmesi", "aria-label": `${shown.name} ayrıntısı`, onClick: () => open({ type: 'detail', ref: shown.ref }), children: _jsx(CardFace, { ...face, name: shown.name, owner: shown.owner, gradient: shown.gradient ?? 'var(--sir-patlican)', inactive: shown.inactive }) })] }), _jsx(Figures, { c: shown })] })] }));
}
