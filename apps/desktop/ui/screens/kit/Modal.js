import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useId, useRef } from 'react';
import { createPortal } from 'react-dom';
import { focusables, modalClosed, modalOpened } from './modalFocus';
/**
 * The frame of every dialog, sheet and drawer: backdrop, titled section, close button, body
 * and footer, with focus held inside while it is open and returned when it closes.
 */
export function Modal({ title, onClose, children, footer, variant = 'dialog', className, }) {
    const titleId = useId();
    const section = useRef(null);
    const body = useRef(null);
    // Escape still closes when the focus fell out of the modal (a pressed control that went
    // away leaves it on the page body).
    const closeRef = useRef(onClose);
    useEffect(() => {
        closeRef.current = onClose;
    });
    useEffect(() => {
        const onKey = (e) => {
            if (e.key !== 'Escape' || e.defaultPrevented)
                return;
            const t = e.target;
            if (t instanceof Element && t.closest('[role="dialog"][aria-modal="true"]'))
                return;
            e.preventDefault();
            closeRef.current();
        };
        document.addEventListener('keydown', onKey);
        return () => document.removeEventListener('keydown', onKey);
    }, []);
    useEffect(() => {
        modalOpened();
        // A body may name the control that takes the focus first; else its first control does.
        const marked = body.current?.querySelector('[data-autofocus]:not([disabled])');
        const first = marked ?? (body.current ? focusables(body.current)[0] : undefined);
        (first ?? section.current)?.focus();
        return modalClosed;
    }, []);
    const onKeyDown = (e) => {
        if (e.key === 'Escape') {
            e.stopPropagation();
            e.preventDefault();
            onClose();
            return;
        }
        if (e.key !== 'Tab' || !section.current)
            return;
        const list = focusables(section.current, true);
        if (list.length === 0) {
            e.preventDefault();
            return;
        }
        const first = list[0];
        const last = list[list.length - 1];
        const active = document.activeElement;
        if (e.shiftKey && (active === first || active === section.current)) {
            e.preventDefault();
            last.focus();
        }
        else if (!e.shiftKey && active === last) {
            e.preventDefault();
            first.focus();
        }
    };
    return createPortal(_jsx("div", { className: `modal-arka modal-${variant}`, onMouseDown: (e) => {
            if (e.target === e.currentTarget)
                onClose();
        }, children: _jsxs("section", { ref: section, role: "dialog", "aria-modal": "true", "aria-labelledby": titleId, tabIndex: -1, className: `modal ${className ?? ''}`, onKeyDown: onKeyDown, children: [_jsxs("header", { className: "modal-baslik", children: [_jsx("h2", { id: titleId, children: title }), _jsx("button", { type: "button", className: "modal-kapat", "aria-label": "Kapat", onClick: onClose, children: "\u00D7" })] }), _jsx("div", { ref: body, className: "modal-govde", children: children }), footer && _jsx("footer", { className: "modal-alt", children: footer })] }) }), document.body);
}
