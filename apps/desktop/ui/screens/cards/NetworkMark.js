import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
const NAMES = {
    visa: 'Visa',
    mastercard: 'Mastercard',
    amex: 'American Express',
    troy: 'TROY',
};
/** The network's mark at a height, in a box 8 px taller; troy as its bold word. */
export function NetworkMark({ network, height }) {
    const name = NAMES[network] ?? network;
    const box = { height: height + 8 };
    if (network === 'mastercard')
        return (_jsx("span", { className: "ag-isareti", style: box, title: name, role: "img", "aria-label": name, children: _jsxs("svg", { viewBox: "0 0 40 24", height: height, width: (height * 40) / 24, "aria-hidden": "true", children: [_jsx("circle", { cx: "14", cy: "12", r: "10", fill: "#eb001b" }), _jsx("circle", { cx: "26", cy: "12", r: "10", fill: "#f79e1b", fillOpacity: "0.9" })] }) }));
    const word = network === 'visa' ? 'VISA' : network === 'amex' ? 'AMEX' : 'troy';
    return (_jsx("span", { className: `ag-isareti ag-${word.toLowerCase()}`, style: { ...box, fontSize: height }, title: name, role: "img", "aria-label": name, children: _jsx("b", { children: word }) }));
}
