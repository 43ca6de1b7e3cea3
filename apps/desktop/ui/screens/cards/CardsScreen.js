import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import './cards.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { cutDayTable, overviewModel, ownerIdOrDefault, withTaxProfile, } from '../../engine';
import { Empty, Segmented, SummaryAmount, UsageRing, withoutMarker } from '../kit';
import { Calculator } from './Calculator';
import { CutTable } from './CutTable';
import { OwnerDeck } from './OwnerDeck';
const TURLER = [
    { id: 'tumu', label: 'Tümü' },
    { id: 'individual', label: 'Kişisel' },
    { id: 'commercial', label: 'Ticari' },
];
const GORUNUMLER = [
    { id: 'kartlar', label: 'Kartlar' },
    { id: 'gruplar', label: 'Kesim grupları' },
];
function Summary({ s }) {
    const note = s &&
        ((s.over ? `Limit aşımı ${s.over}. ` : '') +
            (s.missingLimit ? `${s.missingLimit} kartın limiti eksik, toplama dahil değil. ` : '') +
            (s.unknownDebt ? `${s.unknownDebt} kartın borcu bilinmiyor.` : '')).trim();
    const plain = (text) => (text ? withoutMarker(text).text : '—');
    return (_jsxs("section", { className: "panel kart-ozeti", "aria-label": "Kart \u00F6zeti", children: [s && _jsx(UsageRing, { used: s.used }), _jsxs("dl", { className: "ozet-rakamlari", children: [_jsxs("div", { children: [_jsx("dt", { children: "Kullan\u0131labilir" }), _jsx("dd", { className: "tutar buyuk", children: s ? _jsx(SummaryAmount, { text: s.available }) : '—' })] }), _jsxs("div", { children: [_jsx("dt", { children: "Toplam limit" }), _jsx("dd", { className: "tutar", children: plain(s?.limit) })] }), _jsxs("div", { children: [_jsx("dt", { children: "Kart borcu" }), _jsx("dd", { className: "tutar", children: plain(s?.debt) })] })] }), note && _jsx("p", { className: "soluk not", children: note })] }));
}
/** One deck per owner, in the owners' stored order; owners not found come last. */
function decks(cards, p) {
    const order = (p.owners ?? []).map((o) => o.id);
    const byOwner = new Map();
    for (const c of cards) {
        const id = ownerIdOrDefault(p, c.ref);
        byOwner.set(id, [...(byOwner.get(id) ?? []), c]);
    }
    const rank = (id) => (order.includes(id) ? order.indexOf(id) : order.length);
    return [...byOwner.entries()].sort(([a], [b]) => rank(a) - rank(b));
}
export function CardsScreen() {
    const { aktif, ctx } = useApp();
    const [tur, setTur] = useState('tumu');
    const [gorunum, setGorunum] = useState('kartlar');
    const data = useMemo(() => withTaxProfile(aktif, tur === 'tumu' ? null : tur), [aktif, tur]);
    const overview = useMemo(() => overviewModel(data, ctx), [data, ctx]);
    const table = useMemo(() => (gorunum === 'gruplar' ? cutDayTable(data, ctx) : []), [data, ctx, gorunum]);
    const cards = overview.cards;
    return (_jsxs("div", { className: "ekran kartlar-ekrani", children: [_jsxs("header", { className: "ekran-baslik", children: [_jsx("h1", { children: "Kartlar" }), _jsx("p", { className: "soluk", children: "Limit, bor\u00E7 ve hangi kartla harcamal\u0131" })] }), _jsxs("div", { className: "kart-suzgecleri", children: [_jsx(Segmented, { label: "T\u00FCr", options: TURLER, value: tur, onChange: setTur }), _jsx(Segmented, { label: "G\u00F6r\u00FCn\u00FCm", options: GORUNUMLER, value: gorunum, onChange: setGorunum })] }), _jsx(Summary, { s: overview.kartOzeti }), cards.length === 0 ? (_jsx(Empty, { text: "Bu s\u00FCzge\u00E7te kart yok." })) : gorunum === 'kartlar' ? (_jsx("div", { className: "desteler", children: decks(cards, data.portfolio).map(([id, mine]) => (_jsx(OwnerDeck, { owner: mine[0].owner, cards: mine }, `${id}:${tur}`))) })) : (_jsx(CutTable, { groups: table })), _jsx(Calculator, { data: data })] }));
}
