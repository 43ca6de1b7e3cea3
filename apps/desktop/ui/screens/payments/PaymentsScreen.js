import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import './payments.css';
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { overviewModel, totalsText } from '../../engine';
import { Empty, UsageRing, withoutMarker } from '../kit';
import { CardRow } from './CardRow';
import { GroupPanel } from './GroupPanel';
const plain = (text) => withoutMarker(text).text;
export function PaymentsScreen() {
    const { aktif, ctx, setSekme } = useApp();
    const m = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
    const total = totalsText(m.total);
    const k = m.kartOzeti;
    return (_jsxs("div", { className: "ekran odemeler-ekrani", children: [_jsxs("header", { className: "ekran-baslik", children: [_jsx("h1", { children: "\u00D6demeler" }), _jsx("p", { className: "soluk", children: "B\u00FCt\u00FCn kartlar\u0131n, kredilerin ve d\u00FCzenli \u00F6demelerin" })] }), _jsxs("section", { className: "panel odeme-ozeti", "aria-label": "\u00D6deme \u00F6zeti", children: [_jsxs("dl", { className: "ozet-rakamlar", children: [_jsxs("div", { children: [_jsx("dt", { children: m.total.status === 'INCOMPLETE' ? 'Bilinen toplam borç' : 'Toplam borç' }), _jsx("dd", { className: "tutar buyuk", title: total, children: plain(total) }), m.total.unknown_count > 0 && (_jsx("dd", { className: "soluk", children: `${m.total.unknown_count} tutar eksik, toplama dahil değil` }))] }), _jsxs("div", { children: [_jsx("dt", { children: "Bu ay en az" }), _jsx("dd", { className: "tutar", children: plain(totalsText(m.minimum)) })] }), _jsxs("div", { children: [_jsx("dt", { children: "Kartta kullan\u0131labilir" }), _jsx("dd", { className: "tutar", children: k ? plain(k.available) : '—' })] })] }), k && (_jsxs("figure", { className: "ozet-halka", children: [_jsx(UsageRing, { used: k.used, size: 92, onClick: () => setSekme('kartlar'), buttonLabel: "Kartlar ekran\u0131n\u0131 a\u00E7" }), _jsx("figcaption", { className: "soluk", children: "kartlar" })] }))] }), m.empty ? (_jsx(Empty, { text: 'Henüz kayıt yok. Sağ üstteki "Ekle" ile ilk kartını ekle.' })) : (_jsxs(_Fragment, { children: [m.cards.length > 0 && _jsx(CardRow, { cards: m.cards }), m.groups.map((g) => (_jsx(GroupPanel, { group: g }, g.id)))] }))] }));
}
