import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { archiveList, archiveRecord, emptyTrash, purgeRecord, restoreRecord, shortDateText, trashList, } from '../../engine';
export function ArchivePage({ katman }) {
    const { ham, ctx, update, open } = useApp();
    const rows = useMemo(() => archiveList(ham), [ham]);
    return (_jsxs(_Fragment, { children: [_jsx("p", { className: "soluk", children: "Ar\u015Fivlenen kay\u0131t listelerde ve toplamlarda g\u00F6r\u00FCnmez, silinmez. Geri al\u0131nca her yere d\u00F6ner." }), rows.length === 0 ? (_jsxs("div", { className: "ayar-bos", children: [_jsx("strong", { children: "Ar\u015Fiv bo\u015F" }), _jsx("span", { className: "soluk", children: "Bir kayd\u0131n ayr\u0131nt\u0131s\u0131nda \"Ar\u015Fivle\" ile buraya gelir" })] })) : (_jsx("ul", { className: "ayar-kutu", children: rows.map((r) => (_jsxs("li", { className: "ayar-satir", children: [_jsxs("span", { className: "satir-metin", children: [_jsx("button", { type: "button", className: "bag satir-ad", onClick: () => open({ type: 'detail', ref: r.ref, geri: katman }), children: r.ad }), _jsx("small", { children: r.tarih ? `${r.tur} · ${shortDateText(r.tarih)} arşivlendi` : r.tur })] }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => void update((d) => archiveRecord(d, r.ref, false, ctx.today)), children: "Ar\u015Fivden \u00E7\u0131kar" })] }, r.ref))) }))] }));
}
export const trashDaysText = (kalan) => kalan > 0 ? `${kalan} gün sonra kalıcı silinir` : 'bugün kalıcı silinir';
function TrashItem({ row }) {
    const { ctx, update } = useApp();
    const [asking, setAsking] = useState(false);
    return (_jsxs("li", { className: "ayar-satir", children: [_jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: row.ad }), _jsxs("small", { children: [row.tur, row.bagli > 0 ? ` · ${row.bagli} bağlı kayıtla` : '', ' · ', trashDaysText(row.kalanGun)] })] }), asking ? (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => setAsking(false), children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme tehlike kucuk", onClick: () => void update((d) => purgeRecord(d, row.ref)), children: "Kal\u0131c\u0131 sil" })] })) : (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => void update((d) => restoreRecord(d, row.ref, ctx.today)), children: "Geri al" }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => setAsking(true), children: "Sil" })] }))] }));
}
export function TrashPage() {
    const { ham, ctx, update } = useApp();
    const rows = useMemo(() => trashList(ham, ctx.today), [ham, ctx.today]);
    const [emptying, setEmptying] = useState(false);
    return (_jsxs(_Fragment, { children: [_jsx("p", { className: "soluk", children: "Silinen kay\u0131tlar burada 30 g\u00FCn bekler, sonra kendili\u011Finden kal\u0131c\u0131 silinir. Geri al\u0131nca ba\u011Fl\u0131 kay\u0131tlar\u0131yla birlikte d\u00F6ner." }), rows.length === 0 ? (_jsx("div", { className: "ayar-bos", children: _jsx("strong", { children: "\u00C7\u00F6p kutusu bo\u015F" }) })) : (_jsx("ul", { className: "ayar-kutu", children: rows.map((r) => (_jsx(TrashItem, { row: r }, r.ref))) })), rows.length > 1 &&
                (emptying ? (_jsxs("div", { role: "alertdialog", "aria-label": "\u00C7\u00F6p\u00FC bo\u015Falt", className: "silme-onay", children: [_jsx("p", { children: `Çöpteki ${rows.length} kayıt kalıcı silinsin mi? Bu geri alınamaz.` }), _jsxs("div", { className: "ayar-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => setEmptying(false), children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme tehlike kucuk", onClick: () => {
                                        setEmptying(false);
                                        void update(emptyTrash);
                                    }, children: "\u00C7\u00F6p\u00FC bo\u015Falt" })] })] })) : (_jsx("button", { type: "button", className: "bag tehlike-metin", onClick: () => setEmptying(true), children: "\u00C7\u00F6p\u00FC bo\u015Falt" })))] }));
}
