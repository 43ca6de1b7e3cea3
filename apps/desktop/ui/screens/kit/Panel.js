import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useId } from 'react';
/** A titled surface; its title names the region for assistive technology. */
export function Panel({ title, actions, children, className, label, }) {
    const id = useId();
    return (_jsxs("section", { className: `panel ${className ?? ''}`, "aria-labelledby": title && !label ? id : undefined, "aria-label": label, children: [(title || actions) && (_jsxs("header", { className: "panel-baslik", children: [title && _jsx("h2", { id: id, children: title }), actions && _jsx("div", { className: "panel-eylem", children: actions })] })), children] }));
}
/** One muted sentence for an empty list, with its action when there is one. */
export function Empty({ text, action }) {
    return (_jsxs("div", { className: "bos", children: [_jsx("p", { children: text }), action] }));
}
