import { jsx as _jsx } from "react/jsx-runtime";
import { initialOf, textColourOn } from '../../engine';
import { Icon } from './icons';
import { categoryLook, kindGradient, kindLook, labelBank } from './kinds';
/** A bank's square badge: its first letter on its colour, in ink or white as contrast asks. */
export function BankBadge({ name, colour, size = 34, }) {
    const style = {
        width: size,
        height: size,
        borderRadius: size * 0.3,
        fontSize: size * 0.42,
        background: colour ?? 'var(--surface-2)',
        color: colour ? textColourOn(colour) : 'var(--ink)',
    };
    return (_jsx("span", { className: colour ? 'banka-rozeti' : 'banka-rozeti notr', style: style, "aria-hidden": "true", children: initialOf(name) }));
}
/** The rounded badge of a record in a list: bank, bill category or kind. */
export function KindIcon({ kind, label, name, size = 34, }) {
    const bank = kind === 'card' ? labelBank(label) : null;
    if (bank)
        return _jsx(BankBadge, { name: bank.name, colour: bank.colour, size: size });
    let icon = kindLook(kind).icon;
    let background = kindLook(kind).gradient;
    if (kind === 'recurring') {
        const c = categoryLook(label?.category, label?.name ?? name);
        icon = c.icon;
        background = kindGradient(c.from, c.to);
    }
    return (_jsx("span", { className: "tur-simgesi", style: { width: size, height: size, borderRadius: size * 0.3, background }, "aria-hidden": "true", children: _jsx(Icon, { name: icon, size: Math.round(size * 0.5) }) }));
}
