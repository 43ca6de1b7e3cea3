import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { bankChip } from '../../engine';
function NetworkMark({ network }) {
    if (network === 'mastercard')
        return (_jsxs("svg", { className: "ag-logo", viewBox: "0 0 40 24", width: "40", height: "24", role: "img", "aria-label": "Mastercard", children: [_jsx("circle", { cx: "14", cy: "12", r: "10", fill: "#eb001b" }), _jsx("circle", { cx: "26", cy: "12", r: "10", fill: "#f79e1b", fillOpacity: "0.9" })] }));
    const text = network === 'visa' ? 'VISA' : network === 'troy' ? 'troy' : 'AMEX';
    return (_jsx("span", { className: `ag-logo ag-${text.toLowerCase()}`, role: "img", "aria-label": text, children: text }));
}
function Contactless() {
    return (_jsx("svg", { className: "temassiz", viewBox: "0 0 24 24", width: "20", height: "20", "aria-hidden": "true", children: [6, 10, 14].map((r) => (_jsx("path", { d: `M${6 + r / 2} ${12 - r / 1.6} a${r} ${r} 0 0 1 0 ${r * 1.25}`, fill: "none", stroke: "currentColor", strokeWidth: "1.6", strokeLinecap: "round" }, r))) }));
}
function Chip() {
    return (_jsxs("svg", { className: "kart-cipi", viewBox: "0 0 34 26", width: "34", height: "26", "aria-hidden": "true", children: [_jsx("rect", { x: "0.5", y: "0.5", width: "33", height: "25", rx: "5", fill: "#e9c46a", stroke: "#b58b2a" }), _jsx("path", { d: "M0.5 9h10M0.5 17h10M23.5 9h10M23.5 17h10M10.5 0.5v25M23.5 0.5v25", stroke: "#b58b2a", strokeWidth: "1", fill: "none" })] }));
}
/** A card-shaped face: bank and programme, chip, masked number, name, owner and network. */
export function CardFace(p) {
    return (_jsxs("div", { className: `kart-yuzu${p.inactive ? ' pasif' : ''}${p.className ? ` ${p.className}` : ''}`, style: { background: p.gradient }, children: [_jsxs("div", { className: "kart-ust", children: [_jsxs("span", { className: "kart-banka", children: [_jsx("b", { children: p.bank }), p.program && _jsxs("span", { className: "kart-program", children: [" ", p.program] })] }), p.badge ? _jsx("span", { className: "kart-rozet", children: p.badge }) : _jsx(Contactless, {})] }), _jsx(Chip, {}), _jsx("div", { className: "kart-no", children: `•••• •••• •••• ${p.last4 || '••••'}` }), _jsxs("div", { className: "kart-alt", children: [_jsxs("span", { className: "kart-ad", children: [_jsx("span", { children: p.name }), p.owner && _jsx("small", { children: p.owner })] }), p.inactive && _jsx("span", { className: "kart-pasif", children: "Pasif" }), p.network && _jsx(NetworkMark, { network: p.network })] })] }));
}
/** The face fields a card's label gives: bank short name, programme, last digits, network. */
export function labelFace(label, name) {
    return {
        bank: bankChip(label, name),
        program: label?.program ?? null,
        last4: label?.last4 ?? null,
        network: label?.network ?? null,
    };
}
