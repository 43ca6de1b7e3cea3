import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import './cards.css';
import { useApp } from '../../app/state';
import { Panel } from '../kit';
import { useShell } from '../shell/ShellContext';
import { AdvisorFields } from './AdvisorFields';
import { useAdvisor } from './useAdvisor';
const SHOWN = 4;
/** The Today screen's compact calculator. */
export function AdvisorPanel() {
    const { aktif, open } = useApp();
    const { vadeBul } = useShell();
    const { fields, amount, model } = useAdvisor(aktif);
    const { options } = model;
    const empty = model.cardCount === 0
        ? 'Kartlara limit ve kesim günü ekle'
        : amount !== null
            ? 'Bu tutara limiti yeten kart yok'
            : 'Uygun kart yok';
    return (_jsxs(Panel, { title: "Hangi kartla harcamal\u0131?", className: "danisman", children: [_jsx(AdvisorFields, { f: fields, owners: model.owners }), _jsx("div", { "aria-live": "polite", children: options.length === 0 ? (_jsx("p", { className: "vade-bos", children: empty })) : (_jsxs(_Fragment, { children: [_jsx("ul", { className: "satirlar", children: options.slice(0, SHOWN).map((o, i) => (_jsx("li", { className: i === 0 ? 'en-iyi' : undefined, children: _jsxs("button", { type: "button", className: "satir", onClick: () => open({ type: 'detail', ref: o.ref }), children: [_jsx("span", { className: "renk-nokta", style: { background: o.gradient } }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: o.bank }), _jsx("small", { children: `${o.name} · son ödeme ${o.due}` })] }), _jsxs("span", { className: "vade-gun", children: [_jsx("b", { children: o.days }), _jsx("small", { children: " g\u00FCn" })] })] }) }, o.ref))) }), options.length > SHOWN && (_jsx("button", { type: "button", className: "bag", onClick: vadeBul, children: `${options.length - SHOWN} kart daha; tamamı Vade bul'da` }))] })) })] }));
}
