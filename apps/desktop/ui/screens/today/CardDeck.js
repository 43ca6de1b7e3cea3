import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { amountText, fullText, shortDateText } from '../../engine';
import { Amount, CardFace } from '../kit';
const SHOWN = 4;
export function CardDeck({ cards }) {
    const { open, setSekme } = useApp();
    if (cards.length === 0)
        return null;
    const deck = cards.slice(0, SHOWN);
    const first = deck[0];
    const compact = amountText(first.amount, first.amountStatus);
    const full = first.amount === null ? compact : fullText(first.amount, compact.endsWith('(yaklaşık)'));
    return (_jsxs("section", { className: "kart-destesi", "aria-label": "Kartlar", children: [_jsx("ul", { className: "deste", style: { paddingTop: (deck.length - 1) * 26 }, children: deck.map((c, i) => (_jsx("li", { style: { zIndex: SHOWN - i, ['--sira']: i }, children: _jsx("button", { type: "button", className: "deste-kart", "aria-label": `${c.name}, ayrıntılar`, tabIndex: 0, onClick: () => open({ type: 'detail', ref: c.id }), children: _jsx(CardFace, { bank: c.bank, program: c.program, last4: c.last4, name: c.name, owner: c.owner, network: c.network, gradient: c.gradient, inactive: c.inactive, badge: i > 0 && c.waitingStatement ? 'Ekstre bekleniyor' : undefined }) }) }, c.id))) }), _jsxs("div", { className: "deste-alti", children: [_jsx("b", { children: first.name }), _jsxs("dl", { children: [_jsxs("div", { children: [_jsx("dt", { children: "D\u00F6nem borcu" }), _jsx("dd", { className: "tutar", title: full !== compact ? full : undefined, tabIndex: full !== compact ? 0 : undefined, children: _jsx(Amount, { text: compact }) })] }), _jsxs("div", { children: [_jsx("dt", { children: "Son \u00F6deme" }), _jsx("dd", { children: first.due ? shortDateText(first.due) : '—' })] })] }), cards.length > SHOWN && (_jsx("button", { type: "button", className: "bag", onClick: () => setSekme('kartlar'), children: `Tüm kartlar (${cards.length}) ›` }))] })] }));
}
