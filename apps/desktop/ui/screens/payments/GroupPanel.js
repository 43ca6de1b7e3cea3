import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { Amount, Icon, KindIcon, Panel } from '../kit';
export function GroupPanel({ group }) {
    const { aktif, open } = useApp();
    return (_jsx(Panel, { title: group.title, className: "grup-paneli", actions: group.total && (_jsxs("span", { className: "grup-toplam", children: [_jsx(Amount, { className: "tutar", text: group.total }), group.totalNote && _jsxs("small", { className: "soluk", children: [" ", group.totalNote] })] })), children: _jsx("ul", { className: "satirlar", children: group.rows.map((r) => (_jsx("li", { children: _jsxs("button", { type: "button", className: `satir${r.muted ? ' soluk-satir' : ''}`, onClick: () => open({ type: 'detail', ref: r.ref }), children: [_jsx(KindIcon, { kind: r.icon, label: aktif.labels[r.ref], name: r.name }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: r.name }), _jsx("small", { children: r.sub })] }), r.tag && (_jsx("span", { className: r.late ? 'durum-cip gecikti' : 'etiket notr', children: r.tag })), _jsxs("span", { className: "satir-tutar", children: [_jsx(Amount, { className: "tutar", text: r.amount }), r.note && _jsx("small", { className: "soluk", children: r.note })] }), _jsx(Icon, { name: "chevron", size: 16 })] }) }, r.ref))) }) }));
}
