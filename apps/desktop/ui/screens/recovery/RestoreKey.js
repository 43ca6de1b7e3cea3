import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { KEY_LENGTH, KeyField, keySymbols } from './KeyField';
/** The chosen backup and, when the host asks for it, the key that opens it. */
export function RestoreKey({ restore }) {
    if (restore.path === null || !restore.needsKey)
        return null;
    return (_jsxs("form", { className: "kurtarma-adim", "aria-label": "Yede\u011Fin kurtarma anahtar\u0131", onSubmit: (e) => {
            e.preventDefault();
            void restore.restore(true);
        }, children: [_jsx("p", { className: "secilen-dosya", children: restore.path }), _jsx("p", { className: "soluk", children: "Bu yedek, al\u0131nd\u0131\u011F\u0131 g\u00FCn ge\u00E7erli olan kurtarma anahtar\u0131yla a\u00E7\u0131l\u0131r. O anahtar\u0131 yaz." }), _jsx(KeyField, { label: "Yede\u011Fin kurtarma anahtar\u0131", value: restore.key, error: restore.error, onChange: restore.setKey, autoFocus: true }), _jsxs("div", { className: "kurtarma-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: restore.reset, children: "Vazge\u00E7" }), _jsx("button", { type: "submit", className: "dugme kucuk", disabled: restore.busy || keySymbols(restore.key) < KEY_LENGTH, children: "Geri y\u00FCkle" })] })] }));
}
