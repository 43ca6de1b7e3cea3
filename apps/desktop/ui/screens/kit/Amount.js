import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { ESTIMATE_MARKER } from '../../engine';
/** An amount text with its estimate marker drawn smaller. */
export function Amount({ text, className }) {
    const at = text.indexOf(ESTIMATE_MARKER);
    if (at < 0)
        return _jsx("span", { className: className, children: text });
    return (_jsxs("span", { className: className, children: [text.slice(0, at), " ", _jsx("small", { className: "yaklasik", children: "(yakla\u015F\u0131k)" }), text.slice(at + ESTIMATE_MARKER.length)] }));
}
/** The text without its estimate marker, and whether it had one. */
export function withoutMarker(text) {
    const at = text.indexOf(ESTIMATE_MARKER);
    return at < 0
        ? { text, estimated: false }
        : { text: text.slice(0, at) + text.slice(at + ESTIMATE_MARKER.length), estimated: true };
}
/** A summary figure: the marker stripped, a separate small "yaklaşık" when it was estimated. */
export function SummaryAmount({ text, className }) {
    const shown = withoutMarker(text);
    return (_jsxs("span", { className: className, children: [_jsx("span", { title: text, children: shown.text }), shown.estimated && _jsx("small", { className: "yaklasik-etiket", children: " yakla\u015F\u0131k" })] }));
}
