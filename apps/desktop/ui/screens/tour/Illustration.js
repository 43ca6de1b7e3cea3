import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { CardFace, Icon } from '../kit';
// Fixed sample content drawn for each tour page.
const BLUE = 'linear-gradient(135deg, #2F6FEB, #1F4BB8)';
const RED = 'linear-gradient(135deg, #E5484D, #A61E2B)';
const GREEN = 'linear-gradient(135deg, #12A150, #0A6B36)';
const HOLDER = 'Deniz Yılmaz';
function Rows({ rows }) {
    return (_jsx("ul", { className: "tur-satirlar", children: rows.map(([a, b, mark]) => (_jsxs("li", { className: mark, children: [_jsx("span", { children: a }), _jsx("b", { children: b })] }, a))) }));
}
export function Illustration({ id }) {
    switch (id) {
        case 'hos':
            return (_jsxs("div", { className: "tur-kartlar", children: [_jsx(CardFace, { bank: "K\u0131rm\u0131z\u0131 Banka", name: "K\u0131rm\u0131z\u0131 Banka", last4: "4821", network: "mastercard", owner: HOLDER, gradient: RED }), _jsx(CardFace, { bank: "Mavi Bank", name: "Mavi Bank", last4: "1907", network: "visa", owner: HOLDER, gradient: BLUE }), _jsxs("span", { className: "tur-rozet", children: [_jsx(Icon, { name: "calendar", size: 14 }), " 16 Kas \u00B7 \u20BA12.450"] })] }));
        case 'ekle':
            return (_jsx("div", { className: "tur-kutular", children: [
                    ['Kredi kartı', '#2F6FEB'],
                    ['Kredi', '#7C3AED'],
                    ['Fatura', '#0A7D40'],
                    ['Kira, aidat', '#C2620A'],
                ].map(([t, c]) => (_jsx("span", { style: { background: c }, children: t }, t))) }));
        case 'ekstre':
            return (_jsxs("div", { className: "tur-form", children: [_jsx("strong", { children: "Mavi Bank \u00B7 Kas\u0131m ekstresi" }), _jsx(Rows, { rows: [['Dönem borcu', '₺12.450,00'], ['Asgari ödeme', '₺4.980,00'], ['Son ödeme', '16 Kasım']] }), _jsx("span", { className: "tur-dugme", children: "Kaydet" })] }));
        case 'odeme':
            return (_jsxs("div", { className: "tur-form", children: [_jsx(Rows, { rows: [['Mavi Bank kartı ✓', '₺12.450', 'odendi'], ['Elektrik', '≈ ₺1.730'], ['Taşıt kredisi', '₺8.900']] }), _jsx("span", { className: "tur-bildirim", children: "\u00D6dendi \u00B7 kalan bor\u00E7 g\u00FCncellendi" })] }));
        case 'bugun':
            return (_jsxs("div", { className: "tur-form", children: [_jsxs("div", { className: "tur-donem", children: [_jsx("span", { children: "Bug\u00FCn" }), _jsx("span", { className: "secili", children: "Bu hafta" }), _jsx("span", { children: "Bu ay" })] }), _jsx("span", { className: "soluk", children: "Bu hafta \u00F6denecek" }), _jsx("strong", { className: "tur-buyuk", children: "\u20BA8.420" }), _jsx("div", { className: "tur-gunler", children: ['Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt', 'Paz'].map((d, i) => (_jsxs("span", { className: i === 2 || i === 4 ? 'isaretli' : undefined, children: [_jsx("small", { children: d }), 17 + i] }, d))) })] }));
        case 'takvim':
            return (_jsxs("div", { className: "tur-form", children: [_jsx("strong", { children: "Kas\u0131m 2026" }), _jsx("div", { className: "tur-ay", children: Array.from({ length: 42 }, (_, i) => {
                            const day = i - 4;
                            const shown = day >= 1 && day <= 30;
                            const cls = [day === 16 ? 'secili' : '', [3, 9, 16, 21, 28].includes(day) ? 'noktali' : ''].join(' ');
                            return (_jsx("span", { className: cls, children: shown ? day : '' }, i));
                        }) })] }));
        case 'vade':
            return (_jsx("div", { className: "tur-form", children: _jsx(Rows, { rows: [['Mavi Bank', '45 gün', 'en-iyi'], ['Yeşil Kart', '38 gün'], ['Kırmızı Banka', '21 gün']] }) }));
        case 'analiz':
            return (_jsxs("div", { className: "tur-form", children: [_jsx("div", { className: "tur-cubuklar", children: [42, 55, 38, 90, 60, 48, 52, 44, 70, 40, 46, 50].map((h, i) => (_jsx("span", { className: h === 90 ? 'yogun' : undefined, style: { height: `${h}%` } }, i))) }), _jsx("span", { className: "tur-bildirim", children: "\u015Eubat yo\u011Fun \u00B7 \u20BA31.200" })] }));
        case 'guven':
            return (_jsxs("div", { className: "tur-form tur-guven", style: { background: GREEN }, children: [_jsx(Icon, { name: "shield", size: 48 }), _jsx("strong", { children: "\u015Eifreli \u00B7 bu cihazda" }), _jsx("span", { children: "Hesap yok, kart numaras\u0131 yok" })] }));
    }
}
