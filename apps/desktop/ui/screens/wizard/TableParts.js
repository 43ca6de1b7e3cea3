import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
/** Under a bulk table: the errors of its rows, a note, the save button and the status line. */
export function TableFooter({ errors, note, label, disabled, onSave, status, }) {
    return (_jsxs(_Fragment, { children: [errors.length > 0 && (_jsx("div", { role: "alert", children: _jsx("ul", { className: "toplu-hatalar", children: errors.map((e) => (_jsx("li", { children: e }, e))) }) })), _jsx("p", { className: "soluk", children: note }), _jsxs("div", { className: "toplu-alt", children: [_jsx("button", { type: "button", className: "dugme", disabled: disabled, onClick: onSave, children: label }), status && (_jsx("p", { role: "status", className: "toplu-durum", children: status }))] })] }));
}
