import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useEffect, useState } from 'react';
import { useApp } from '../../app/state';
import { Icon, Modal } from '../kit';
import { hasLayer } from '../shell/layers';
import { Illustration } from './Illustration';
import { TOUR_PAGES } from './pages';
import './tour.css';
const isField = (t) => t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement || t instanceof HTMLSelectElement;
/** The `tur` layer: nine illustrated pages; closing returns to the layer that opened it. */
export function GuidedTour(_) {
    const { close, open } = useApp();
    const [at, setAt] = useState(0);
    const last = TOUR_PAGES.length - 1;
    const page = TOUR_PAGES[at];
    useEffect(() => {
        const onKey = (e) => {
            if (isField(e.target))
                return;
            if (e.key === 'ArrowRight')
                setAt((i) => Math.min(i + 1, last));
            else if (e.key === 'ArrowLeft')
                setAt((i) => Math.max(i - 1, 0));
        };
        document.addEventListener('keydown', onKey);
        return () => document.removeEventListener('keydown', onKey);
    }, [last]);
    return (_jsx(Modal, { title: page.heading, className: "tur", onClose: close, children: _jsxs("div", { className: "tur-govde", children: [_jsx("div", { className: "tur-resim", "aria-hidden": "true", children: _jsx(Illustration, { id: page.id }) }), _jsxs("div", { className: "tur-metin", children: [_jsx("button", { type: "button", className: "modal-kapat tur-kapat", "aria-label": "Turu kapat", onClick: close, children: "\u00D7" }), _jsx("p", { className: "tur-ust", children: page.kicker }), _jsx("h2", { className: "tur-baslik", children: page.heading }), _jsx("p", { children: page.text }), _jsx("ul", { className: "tur-maddeler", children: page.bullets.map((b) => (_jsxs("li", { children: [_jsx(Icon, { name: "ileri", size: 16 }), _jsx("span", { children: b })] }, b))) }), page.nerede && (_jsxs("p", { className: "tur-nerede", children: [_jsx("b", { children: "Nerede:" }), " ", page.nerede] })), _jsxs("div", { className: "tur-alt", children: [_jsx("div", { role: "group", "aria-label": "Sayfalar", className: "tur-noktalar", children: TOUR_PAGES.map((p, i) => (_jsx("button", { type: "button", "aria-label": `${i + 1}. sayfa: ${p.heading}`, "aria-current": i === at || undefined, onClick: () => setAt(i) }, p.id))) }), at > 0 && (_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => setAt(at - 1), children: "Geri" })), at < last ? (_jsx("button", { type: "button", className: "dugme", onClick: () => setAt(at + 1), children: "\u0130leri" })) : (_jsx("button", { type: "button", className: "dugme", onClick: () => (hasLayer('add') ? open({ type: 'add' }) : close()), children: "\u0130lk \u00F6demeni ekle" }))] })] })] }) }));
}
