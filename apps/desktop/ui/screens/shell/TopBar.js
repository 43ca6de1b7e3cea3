import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { Icon } from '../kit';
import { shortcutLabel } from './platform';
import { Search } from './Search';
import { useShell } from './ShellContext';
import { useCanAdd } from './useCanAdd';
export function TopBar({ search }) {
    const { open } = useApp();
    const { vadeBul } = useShell();
    const canAdd = useCanAdd();
    return (_jsxs("header", { className: "ust-cubuk", children: [_jsx(Search, { ref: search }), _jsxs("div", { className: "ust-eylemler", children: [_jsxs("button", { type: "button", className: "dugme hizli-odeme", title: `Ödediğin bir kalemi işaretle (${shortcutLabel('D')})`, onClick: () => open({ type: 'hizli', mod: 'odeme' }), children: [_jsx(Icon, { name: "wallet", size: 16 }), "\u00D6deme bildir"] }), _jsxs("button", { type: "button", className: "dugme hizli-ekstre", title: `Gelen ekstreyi gir (${shortcutLabel('E')})`, onClick: () => open({ type: 'hizli', mod: 'ekstre' }), children: [_jsx(Icon, { name: "receipt", size: 16 }), "Ekstre gir"] }), _jsxs("button", { type: "button", className: "dugme ikincil", title: "Hangi kartla harcarsan en ge\u00E7 \u00F6dersin?", onClick: vadeBul, children: [_jsx(Icon, { name: "vade", size: 16 }), "Vade bul"] }), canAdd && (_jsxs("button", { type: "button", className: "dugme ikincil", onClick: () => open({ type: 'add' }), children: [_jsx(Icon, { name: "plus", size: 16 }), "Ekle"] }))] })] }));
}
