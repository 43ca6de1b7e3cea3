import { jsx as _jsx } from "react/jsx-runtime";
import { OWNER_PALETTE, initialOf } from '../../engine';
/** The eight owner colours as a radio group; the wizard's add row uses it too. */
export function Swatches({ value, onChange }) {
    return (_jsx("div", { role: "radiogroup", "aria-label": "Renk", className: "renk-secici", children: OWNER_PALETTE.map((c) => (_jsx("button", { type: "button", role: "radio", "aria-checked": value === c, "aria-label": "Renk", title: c, style: { background: c }, onClick: () => onChange(c) }, c))) }));
}
export function OwnerBadge({ owner }) {
    return (_jsx("span", { className: "profil-rozet", style: { background: owner.color ?? 'var(--ink-3)' }, "aria-hidden": "true", children: initialOf(owner.name) }));
}
