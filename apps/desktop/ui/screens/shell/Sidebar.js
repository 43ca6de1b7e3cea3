import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { ALL_OWNERS, activeOwners } from '../../engine';
import { Icon, INERT_SCOPE } from '../kit';
import { shortcutLabel } from './platform';
import { TABS } from './tabs';
import { chooseTheme, useTheme } from './theme';
import { useShell } from './ShellContext';
import { useCanAdd } from './useCanAdd';
const THEMES = [
    { id: 'koyu', label: 'Koyu', icon: 'moon' },
    { id: 'acik', label: 'Açık', icon: 'sun' },
    { id: 'sistem', label: 'Sistem', icon: 'monitor' },
];
function NavButton({ icon, label, dar, tip, onClick, current, className, }) {
    return (_jsxs("button", { type: "button", className: `kenar-dugme ${className ?? ''}`, "aria-current": current ? 'page' : undefined, "aria-label": dar ? label : undefined, title: tip ?? (dar ? label : undefined), onClick: onClick, children: [_jsx(Icon, { name: icon }), !dar && _jsx("span", { children: label })] }));
}
export function ThemeSwitch({ dar }) {
    const tema = useTheme();
    return (_jsx("div", { role: "radiogroup", "aria-label": "Tema", className: `tema-secici ${dar ? 'dikey' : ''}`, children: THEMES.map((t) => (_jsx("button", { type: "button", role: "radio", "aria-checked": tema === t.id, "aria-label": t.label, title: t.label, onClick: () => chooseTheme(t.id), children: _jsx(Icon, { name: t.icon, size: 16 }) }, t.id))) }));
}
export function Sidebar({ dar, toggle }) {
    const { data, sahip, setSahip, sekme, setSekme, open } = useApp();
    const { vadeBul } = useShell();
    const canAdd = useCanAdd();
    const owners = activeOwners(data.portfolio);
    const chosen = owners.find((o) => o.id === sahip);
    const dot = sahip === ALL_OWNERS ? 'var(--accent)' : (chosen?.color ?? 'var(--ink-3)');
    const collapseLabel = dar ? 'Menüyü genişlet' : 'Menüyü daralt';
    const d = shortcutLabel('D');
    const e = shortcutLabel('E');
    return (_jsxs("aside", { className: "kenar", [INERT_SCOPE]: '', children: [_jsxs("div", { className: "marka", children: [_jsx("img", { src: "./pelundo.svg", alt: "", width: 28, height: 28 }), !dar && _jsx("span", { className: "marka-ad", children: "Pelundo" }), _jsx("button", { type: "button", className: "daralt", "aria-label": collapseLabel, title: `${collapseLabel} (${shortcutLabel('B')})`, "aria-expanded": !dar, onClick: toggle, children: _jsx(Icon, { name: dar ? 'ileri' : 'geri', size: 16 }) })] }), _jsxs("div", { className: "sahip-secici", children: [_jsx("span", { className: "sahip-nokta", style: { background: dot }, "aria-hidden": "true" }), _jsx("label", { className: dar ? 'gizli-etiket' : '', htmlFor: "sahip-secimi", children: "Profil" }), _jsxs("select", { id: "sahip-secimi", value: sahip, onChange: (ev) => setSahip(ev.target.value), children: [_jsx("option", { value: ALL_OWNERS, children: "T\u00FCm\u00FC" }), owners.map((o) => (_jsx("option", { value: o.id, children: o.name }, o.id)))] })] }), _jsx("nav", { "aria-label": "Ana men\u00FC", className: "kenar-menu", children: TABS.map((t) => (_jsx(NavButton, { icon: t.icon, label: t.label, dar: dar, current: sekme === t.id, onClick: () => setSekme(t.id) }, t.id))) }), _jsxs("div", { role: "group", "aria-labelledby": "hizli-islem", className: "kenar-hizli", children: [_jsx("span", { id: "hizli-islem", className: dar ? 'gizli-etiket' : 'kenar-baslik', children: "H\u0131zl\u0131 i\u015Flem" }), _jsx(NavButton, { icon: "wallet", label: "\u00D6deme bildir", dar: dar, tip: dar ? `Ödeme bildir (${d})` : d, className: "hizli-odeme", onClick: () => open({ type: 'hizli', mod: 'odeme' }) }), _jsx(NavButton, { icon: "receipt", label: "Ekstre gir", dar: dar, tip: dar ? `Ekstre gir (${e})` : e, className: "hizli-ekstre", onClick: () => open({ type: 'hizli', mod: 'ekstre' }) }), canAdd && (_jsx(NavButton, { icon: "plus", label: "Ekle", dar: dar, tip: dar ? 'Ekle' : undefined, onClick: () => open({ type: 'add' }) })), _jsx(NavButton, { icon: "vade", label: "Vade bul", dar: dar, tip: dar ? 'Vade bul' : 'Hangi kartla harcarsan en geç ödersin?', onClick: vadeBul })] }), _jsxs("div", { className: "kenar-alt", children: [_jsx(NavButton, { icon: "gear", label: "Ayarlar", dar: dar, onClick: () => open({ type: 'settings', sayfa: 'ana' }) }), _jsx(ThemeSwitch, { dar: dar })] })] }));
}
