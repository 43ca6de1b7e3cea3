import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { Check } from 'lucide-react';
import { useApp } from '../../app/state';
import { isSupplementary } from '../../engine';
import { useSetup, writeSetup } from '../shell/setup';
export function firstSteps(p) {
    const cards = p.cards ?? [];
    const main = cards.filter((c) => !c.account.inactive && !isSupplementary(c.account));
    const lacking = main.filter((c) => !c.account.statements?.length && !c.account.balance_snapshots?.length).length;
    const others = [p.loans, p.obligations, p.personal_debts, p.overdrafts].some((l) => l?.length);
    return [
        { text: 'Kartlarını ekle', done: cards.length > 0 },
        {
            text: cards.length > 0 && lacking > 0
                ? `Son ekstreleri gir (${lacking} kart)`
                : 'Son ekstreleri gir',
            done: main.length > 0 && lacking === 0,
        },
        { text: 'Kredi ve düzenli ödemeler', done: others },
    ];
}
export function FirstSteps() {
    const { aktif, open } = useApp();
    const setup = useSetup();
    const steps = firstSteps(aktif.portfolio);
    const done = steps.filter((s) => s.done).length;
    if (setup.bitti || done === steps.length)
        return null;
    return (_jsxs("section", { className: "panel ilk-adimlar", "aria-labelledby": "ilk-adimlar-baslik", children: [_jsxs("div", { children: [_jsx("h2", { id: "ilk-adimlar-baslik", children: "\u0130lk ad\u0131mlar" }), _jsx("p", { className: "soluk", children: `${done} / 3 tamamlandı` })] }), _jsx("ol", { children: steps.map((s) => (_jsxs("li", { className: s.done ? 'tamam' : undefined, children: [_jsx("span", { className: "adim-isaret", "aria-hidden": "true", children: s.done && _jsx(Check, { size: 14, strokeWidth: 2.5 }) }), _jsx("span", { children: s.text }), s.done && _jsx("span", { className: "gizli-etiket", children: " (tamamland\u0131)" })] }, s.text))) }), _jsxs("div", { className: "ilk-adimlar-eylem", children: [_jsx("button", { type: "button", className: "dugme", onClick: () => open({ type: 'sihirbaz' }), children: "Kuruluma devam" }), _jsx("button", { type: "button", className: "dugme ikincil", onClick: () => writeSetup({ bitti: true }), children: "Gizle" })] })] }));
}
