import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import './analysis.css';
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { amountText, billsSummary, debtTrend, overviewModel, ownerUsage, trendLine, } from '../../engine';
import { Empty, labelFace, withoutMarker } from '../kit';
import { Donut, MonthBars, SLICE_COLOURS, SmallRing, TrendChart } from './charts';
const plain = (text) => withoutMarker(text).text;
function Card({ title, colour, value, line, wide, children, }) {
    const id = `analiz-${title.replace(/\W+/g, '-')}`;
    return (_jsxs("section", { className: `panel analiz-karti${wide ? ' genis' : ''}`, "aria-labelledby": id, children: [_jsxs("header", { className: "analiz-baslik", children: [_jsx("span", { className: "renk-nokta", style: { background: colour } }), _jsx("h2", { id: id, children: title })] }), _jsx("p", { className: "analiz-deger", children: value }), line && _jsx("p", { className: "soluk analiz-satiri", children: line }), children] }));
}
/** A filled bar of a share, at least 3 % wide. */
function Bar({ share, colour, min = 0.03 }) {
    return (_jsx("span", { className: "analiz-cubugu", "aria-hidden": "true", children: _jsx("span", { style: { width: `${Math.max(min, Math.min(1, share)) * 100}%`, background: colour } }) }));
}
export function AnalysisScreen() {
    const { aktif, ctx, open } = useApp();
    const overview = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
    const trend = useMemo(() => debtTrend(aktif, ctx), [aktif, ctx]);
    const owners = useMemo(() => ownerUsage(aktif, ctx), [aktif, ctx]);
    const bills = useMemo(() => billsSummary(aktif, ctx), [aktif, ctx]);
    const a = overview.analiz;
    const head = (_jsxs("header", { className: "ekran-baslik", children: [_jsx("h1", { children: "Analiz" }), _jsx("p", { className: "soluk", children: "Bor\u00E7lar\u0131n\u0131n genel durumu: nereye da\u011F\u0131lm\u0131\u015F, hangi ay s\u0131k\u0131\u015F\u0131k, neyin maliyeti y\u00FCksek" })] }));
    if (overview.empty)
        return (_jsxs("div", { className: "ekran analiz-ekrani", children: [head, _jsx(Empty, { text: "Kay\u0131t yok. Kart, kredi ya da d\u00FCzenli \u00F6deme ekleyince burada g\u00F6r\u00FCn\u00FCr." })] }));
    const slices = [...a.dagilim].sort((x, y) => y.share - x.share);
    const first = a.siralama[0];
    const largestCost = Math.max(1, ...a.siralama.map((s) => s.value));
    const summary = overview.kartOzeti;
    const usage = summary && summary.usedText ? `%${Math.round(summary.used * 100)}` : '—';
    const mainCards = overview.cards.filter((c) => !c.supplementary);
    const largestBill = Math.max(1, ...bills.faturalar.map((b) => b.son12));
    const risen = bills.artanlar.map((b) => `${b.ad} %${Math.round(b.oran * 100)} arttı`).join(' · ');
    const costColours = ['#7C3AED', '#9061F9', '#A78BFA', '#C4B5FD'];
    return (_jsxs("div", { className: "ekran analiz-ekrani", children: [head, _jsxs("div", { className: "analiz-izgara", children: [_jsxs(Card, { title: "Gidi\u015Fat", colour: "#3B82F6", value: amountText(trend[5].amount, 'exact'), line: trendLine(trend), wide: true, children: [_jsx(TrendChart, { points: trend }), _jsx("p", { className: "soluk not", children: "Kesikli \u00E7izgi gelecek: kredi, taksit ve \u00E7ek plan\u0131na g\u00F6re; kart ve KMH bug\u00FCnk\u00FC tutar\u0131nda varsay\u0131l\u0131r." })] }), _jsxs(Card, { title: "Bor\u00E7 da\u011F\u0131l\u0131m\u0131", colour: "#8B7CF6", value: slices[0]?.title ?? '—', line: slices[0] ? `En büyük pay: borcunun %${Math.round(slices[0].share * 100)} kadarı` : undefined, children: [_jsxs("div", { className: "dagilim", children: [_jsx(Donut, { slices: slices }), _jsx("ul", { className: "dagilim-listesi", children: slices.map((s) => (_jsxs("li", { children: [_jsx("span", { className: "renk-nokta", style: { background: SLICE_COLOURS[s.id] ?? SLICE_COLOURS.card } }), _jsx("span", { className: "dagilim-ad", children: s.title }), _jsx("span", { className: "soluk", children: `%${Math.round(s.share * 100)}` }), _jsx("span", { className: "tutar", children: plain(s.amount) })] }, s.id))) })] }), a.dagilimEksik > 0 && (_jsx("p", { className: "soluk not", children: `${a.dagilimEksik} borcun tutarı eksik, dağılıma dahil değil` }))] }), _jsx(Card, { title: "12 ayl\u0131k \u00F6deme y\u00FCk\u00FC", colour: "#1FA855", value: a.normalAy ? plain(a.normalAy) : '—', line: a.normalAy ? 'Normal bir ayda; turuncu aylar sıkışık, kesikli çizgi ortalama' : undefined, children: _jsx(MonthBars, { months: a.aylar, colour: "#1FA855" }) }), _jsxs(Card, { title: "Faizin maliyeti", colour: "#7C3AED", value: first ? first.name : '—', line: first
                            ? `Oranı en yüksek${first.rate ? ` (${first.rate})` : ''}. Fazladan ödeyeceksen önce bunu kapatmak faizi en çok düşürür.`
                            : 'Faizli borç yok', children: [_jsx("ul", { className: "analiz-listesi", children: a.siralama.map((s, i) => (_jsx("li", { children: _jsxs("button", { type: "button", className: "analiz-satir", onClick: () => open({ type: 'detail', ref: s.ref }), children: [_jsxs("span", { className: "analiz-satir-ust", children: [_jsx("span", { className: "satir-ad", children: s.name }), _jsx("span", { className: "tutar", children: `bu ay ${plain(s.cost)}` })] }), s.rate && _jsx("small", { className: "soluk", children: s.rate }), _jsx(Bar, { share: s.value / largestCost, colour: costColours[Math.min(i, 3)] })] }) }, s.ref))) }), a.disarida.length > 0 && (_jsx("ul", { className: "disarida-listesi soluk", children: a.disarida.map((d) => (_jsx("li", { children: `${d.name} · ${d.reason}` }, d.ref))) }))] }), _jsxs(Card, { title: "Kart dolulu\u011Fu", colour: "#6474F2", value: usage, line: summary ? `Toplam limitin dolu kısmı · kullanılabilir ${plain(summary.available)}` : undefined, children: [_jsx("ul", { className: "sahip-halkalari", children: owners.map((o) => (_jsxs("li", { children: [_jsx(SmallRing, { usage: o.usage }), _jsxs("span", { className: "satir-metin", children: [_jsxs("span", { className: "satir-ad", children: [_jsx("span", { className: "renk-nokta kucuk", style: { background: o.color } }), " ", o.name] }), _jsx("small", { children: `${o.cards} kart · kullanılabilir ${plain(o.available)}` }), o.missingLimit > 0 && _jsx("small", { className: "uyari-yazi", children: `${o.missingLimit} kartın limiti eksik` })] })] }, o.id))) }), _jsx("ul", { className: "analiz-listesi", children: mainCards.map((c) => {
                                    const face = labelFace(c.label, c.name);
                                    const high = c.used !== null && c.used >= 0.8;
                                    return (_jsx("li", { children: _jsxs("button", { type: "button", className: "analiz-satir", onClick: () => open({ type: 'detail', ref: c.ref }), children: [_jsxs("span", { className: "analiz-satir-ust", children: [_jsx("span", { className: "satir-ad", children: face.bank + (face.last4 ? ` •••• ${face.last4}` : '') }), _jsx("span", { className: c.used === null ? 'soluk' : 'tutar', children: c.used === null ? 'limit eksik' : `%${Math.round(c.used * 100)}` })] }), _jsx("small", { className: "soluk", children: c.owner }), _jsx(Bar, { share: c.used ?? 0, colour: high ? '#F59E0B' : '#6474F2' })] }) }, c.ref));
                                }) })] }), _jsxs(Card, { title: "Faturalar", colour: "#F2A33A", value: amountText(bills.son12, 'exact'), line: `Son 12 ayda · bu yıl ${amountText(bills.buYil, 'exact')}`, children: [risen && _jsx("p", { className: "uyari-yazi", children: `${risen}. Kaçak ya da sayaç hatası olabilir.` }), _jsx("ul", { className: "analiz-listesi", children: bills.faturalar.map((b) => (_jsx("li", { children: _jsxs("button", { type: "button", className: "analiz-satir", onClick: () => open({ type: 'detail', ref: b.ref }), children: [_jsxs("span", { className: "analiz-satir-ust", children: [_jsxs("span", { className: "satir-ad", children: [b.ad, b.artis && _jsx("span", { className: "etiket uyari", children: "art\u0131\u015F" })] }), _jsx("span", { className: "tutar", children: amountText(b.son12, 'exact') })] }), _jsx("small", { className: "soluk", children: b.ort3 === null ? 'geçmiş yok' : `3 ay ortalaması ${amountText(b.ort3, 'exact')}` }), _jsx(Bar, { share: b.son12 / largestBill, colour: "#F2A33A", min: 0 })] }) }, b.ref))) })] })] })] }));
}
