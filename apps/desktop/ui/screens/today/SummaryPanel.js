import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { totalsText } from '../../engine';
import { Amount, Panel, UsageMeter } from '../kit';
export function SummaryPanel({ model, overview }) {
    const { setSekme } = useApp();
    const min = model.view.month_minimum;
    const debt = model.view.total_debt;
    const k = overview.kartOzeti;
    const limited = k !== null && k.usedText !== '';
    return (_jsx(Panel, { title: "\u00D6zet", className: "ozet", children: _jsxs("dl", { className: "ozet-rakamlar", children: [_jsxs("div", { children: [_jsx("dt", { children: min.status === 'INCOMPLETE' ? 'Bu ay en az · bilinen' : 'Bu ay en az' }), _jsx("dd", { className: "tutar buyuk", children: _jsx(Amount, { text: totalsText(min) }) }), min.unknown_count > 0 && (_jsx("dd", { className: "soluk", children: `${min.unknown_count} ödemenin tutarı eksik` }))] }), _jsxs("div", { children: [_jsx("dt", { children: debt.status === 'INCOMPLETE' ? 'Bilinen toplam borç' : 'Toplam borç' }), _jsx("dd", { className: "tutar buyuk", children: _jsx(Amount, { text: totalsText(debt) }) }), debt.unknown_count > 0 && (_jsx("dd", { className: "soluk", children: `${debt.unknown_count} tutar eksik` }))] }), _jsxs("div", { children: [_jsx("dt", { children: "Kartlarda kullan\u0131labilir" }), _jsx("dd", { className: "tutar buyuk", children: limited ? _jsx(Amount, { text: k.available }) : '—' }), limited ? (_jsxs("dd", { children: [_jsx(UsageMeter, { used: k.used, label: "Kart limiti dolulu\u011Fu" }), _jsx("span", { className: "soluk", children: k.usedText })] })) : (_jsx("dd", { children: _jsx("button", { type: "button", className: "bag", onClick: () => setSekme('kartlar'), children: "Kartlara limit ekle" }) }))] })] }) }));
}
