import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { Icon, Modal } from '../kit';
import './forms.css';
const TILES = [
    { kind: 'card', title: 'Kart', line: 'Kredi kartı', icon: 'card' },
    { kind: 'overdraft', title: 'Hesap (KMH)', line: 'Ek hesap, faiz tahsili', icon: 'wallet' },
    { kind: 'loan', title: 'Kredi', line: 'Taksitli banka kredisi', icon: 'bank' },
    { kind: 'installment', title: 'Taksit', line: 'Taksitli alışveriş', icon: 'stack' },
    { kind: 'cheque', title: 'Çek / Senet', line: 'Verilen çek ve senetler', icon: 'receipt' },
    { kind: 'recurring', title: 'Düzenli ödeme', line: 'Kira, fatura, abonelik', icon: 'repeat' },
    { kind: 'personal_debt', title: 'Kişiye borç', line: 'TL, döviz ya da altın', icon: 'people' },
    { kind: 'excel', title: "Excel'den aktar", line: 'Listeni toplu taşı', icon: 'upload' },
];
/** The `add` layer: "Ne eklemek istersin?". */
export function AddChooser({ katman }) {
    const { open, close } = useApp();
    void katman;
    return (_jsxs(Modal, { title: "Ne eklemek istersin?", variant: "sheet", onClose: close, className: "form-modal ekle-secici", children: [_jsx("p", { className: "soluk ekle-alt", children: "Sonra her zaman de\u011Fi\u015Ftirebilirsin." }), _jsx("div", { className: "ekle-izgara", children: TILES.map((t) => (_jsxs("button", { type: "button", className: `ekle-kutu${t.kind === 'excel' ? ' toplu' : ''}`, onClick: () => open(t.kind === 'excel' ? { type: 'import' } : { type: 'add-form', kind: t.kind }), children: [_jsx(Icon, { name: t.icon, size: 22 }), _jsx("b", { children: t.title }), _jsx("small", { children: t.line }), t.kind === 'excel' && _jsx("span", { className: "ekle-rozet", children: "Toplu" })] }, t.kind))) })] }));
}
