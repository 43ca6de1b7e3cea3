import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { amountText, formatMoney, periodSummary, shortDateText, totalsText, weekdayShortText, } from '../../engine';
import { itemDot, Segmented, SummaryAmount } from '../kit';
const PERIODS = [
    { id: 'bugun', label: 'Bugün' },
    { id: 'hafta', label: 'Bu hafta' },
    { id: 'ay', label: 'Bu ay' },
];
const HEADINGS = {
    bugun: 'Bugün ödenecek',
    hafta: '7 gün içinde ödenecek',
    ay: 'Bu ay ödenecek',
};
const NOTHING = {
    bugun: 'Bugün ödenecek bir şey yok.',
    hafta: 'Önümüzdeki 7 günde ödeme yok.',
    ay: 'Bu ay ödenecek bir şey yok.',
};
const OPACITIES = [1, 0.72, 0.5, 0.34, 0.22];
function DayButton({ day, onOpen }) {
    const known = day.items.filter((i) => i.amount !== null);
    const sum = known.reduce((s, i) => s + (i.amount ?? 0), 0);
    const weekday = weekdayShortText(day.date);
    const dayNo = Number(day.date.slice(8));
    const texts = day.items.map((i) => ({ name: i.name, amount: amountText(i.amount, i.status) }));
    const name = `${weekday} ${dayNo}, ${texts.length
        ? `${texts.length} ödeme: ${texts.map((t) => `${t.name} ${t.amount}`).join(', ')}`
        : 'ödeme yok'}, takvimde aç`;
    return (_jsxs("button", { type: "button", className: `gun${day.today ? ' bugun' : ''}${day.hasItems ? ' dolu' : ''}`, "aria-label": name, "aria-current": day.today ? 'date' : undefined, title: texts.length ? texts.map((t) => `${t.name} · ${t.amount}`).join('\n') : 'Ödeme yok', onClick: onOpen, children: [_jsx("span", { className: "gun-adi", children: day.today ? 'Bugün' : weekday }), _jsx("span", { className: "gun-no", children: dayNo }), _jsx("span", { className: "gun-tutar", children: known.length ? formatMoney(sum, { style: 'compact' }) : day.hasItems ? 'eksik' : ' ' }), _jsx("span", { className: "gun-noktalar", "aria-hidden": "true", children: day.items.slice(0, 4).map((i) => (_jsx("i", { style: { background: itemDot(i.kind, i.label, i.name) } }, i.item_ref))) })] }));
}
export function DueBlock({ model }) {
    const { aktif, ctx, takvimdeAc } = useApp();
    const [donem, setDonem] = useState('hafta');
    const s = useMemo(() => periodSummary(aktif, ctx, donem), [aktif, ctx, donem]);
    const missing = s.toplam.unknown_count;
    const lastDue = model.week.at(-1)?.due_date;
    const positive = s.gruplar.filter((g) => g.toplam.total > 0);
    const sum = positive.reduce((a, g) => a + g.toplam.total, 0);
    return (_jsxs("div", { className: "hero-sol", children: [_jsxs("section", { className: "panel odenecekler", "aria-label": "\u00D6denecekler", children: [_jsxs("div", { className: "odenecek-ozet", children: [_jsx(Segmented, { label: "D\u00F6nem", options: PERIODS, value: donem, onChange: setDonem }), _jsx("h2", { children: HEADINGS[donem] + (missing > 0 ? ' · bilinen' : '') }), _jsx(SummaryAmount, { className: "buyuk-tutar tutar", text: totalsText(s.toplam) }), _jsxs("p", { className: "soluk", children: [`${s.adet} ödeme`, donem === 'hafta' && lastDue ? ` · son gün ${shortDateText(lastDue)}` : '', missing > 0 ? ` · ${missing} tutar eksik` : ''] })] }), s.adet === 0 ? (_jsx("p", { className: "odenecek-bos soluk", children: NOTHING[donem] })) : (_jsxs("div", { className: "odenecek-gruplar", children: [sum > 0 && (_jsx("div", { className: "oran-seridi", "aria-hidden": "true", children: positive.map((g, i) => (_jsx("span", { style: {
                                        flexGrow: g.toplam.total / sum,
                                        opacity: OPACITIES[i % OPACITIES.length],
                                    } }, g.id))) })), _jsx("ul", { className: "grup-listesi", children: s.gruplar.map((g) => {
                                    const i = positive.indexOf(g);
                                    return (_jsxs("li", { children: [_jsx("i", { className: "grup-nokta", "aria-hidden": "true", style: { opacity: i >= 0 ? OPACITIES[i % OPACITIES.length] : 0.25 } }), _jsx("span", { className: "grup-adi", children: g.ad }), g.toplam.total > 0 && g.toplam.estimated_part > 0 && (_jsx("small", { className: "yaklasik-etiket", children: "yakla\u015F\u0131k" })), _jsx("span", { className: "tutar", children: g.toplam.total > 0
                                                    ? formatMoney(g.toplam.total, { style: 'compact' })
                                                    : 'Tutar eksik' })] }, g.id));
                                }) })] }))] }), _jsx("ul", { className: "gun-seridi", "aria-label": "\u00D6n\u00FCm\u00FCzdeki 7 g\u00FCn", children: model.days.map((d) => (_jsx("li", { children: _jsx(DayButton, { day: d, onOpen: () => takvimdeAc(d.date) }) }, d.date))) })] }));
}
