import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { archiveList, trashList } from '../../engine';
import { Icon, Modal } from '../kit';
import { hasLayer } from '../shell/layers';
import { writeSetup } from '../shell/setup';
import { setRemindersOn, useRemindersOn } from '../shell/reminders';
import { ThemeSwitch } from '../shell/Sidebar';
import { Profiles } from './Profiles';
import { ArchivePage, TrashPage } from './Records';
import { RowIcon } from './RowIcon';
import { Security } from './Security';
import './settings.css';
const pageOf = (k) => (k.sayfa === 'arsiv' || k.sayfa === 'cop' ? k.sayfa : 'ana');
function OpenRow({ icon, color, title, line, count, countClass, onClick, }) {
    return (_jsx("li", { children: _jsxs("button", { type: "button", className: "ayar-satir ayar-ac", onClick: onClick, children: [_jsx(RowIcon, { name: icon, color: color }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: title }), _jsx("small", { children: line })] }), count !== undefined && _jsx("span", { className: `ayar-sayi ${countClass ?? ''}`, children: count }), _jsx(Icon, { name: "chevron", size: 16 })] }) }));
}
function Section({ id, title, children }) {
    return (_jsxs("section", { "aria-labelledby": id, className: "ayar-bolum", children: [_jsx("h3", { id: id, children: title }), children] }));
}
function RemindersRow() {
    const on = useRemindersOn();
    return (_jsxs("li", { className: "ayar-satir", children: [_jsx(RowIcon, { name: "vade", color: "#E5484D" }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", id: "ayar-hatirlatma", children: "\u00D6deme hat\u0131rlatmalar\u0131" }), _jsx("small", { children: "Son g\u00FCn\u00FC bug\u00FCn ya da yar\u0131n olan ve geciken \u00F6demeler i\u00E7in bildirim" })] }), _jsx("input", { type: "checkbox", role: "switch", className: "ayar-anahtar", "aria-labelledby": "ayar-hatirlatma", checked: on, onChange: (e) => setRemindersOn(e.target.checked) })] }));
}
function MainPage({ katman }) {
    const { ham, ctx, open } = useApp();
    const arsiv = useMemo(() => archiveList(ham).length, [ham]);
    const cop = useMemo(() => trashList(ham, ctx.today).length, [ham, ctx.today]);
    const geri = { ...katman, sayfa: 'ana' };
    return (_jsxs(_Fragment, { children: [_jsx(Section, { id: "ayar-gorunum", title: "G\u00F6r\u00FCn\u00FCm", children: _jsxs("ul", { className: "ayar-kutu", children: [_jsxs("li", { className: "ayar-satir", children: [_jsx(RowIcon, { name: "sun", color: "#F59E0B" }), _jsx("span", { className: "satir-metin", children: _jsx("span", { className: "satir-ad", children: "Tema" }) }), _jsx(ThemeSwitch, { dar: false })] }), _jsx(RemindersRow, {})] }) }), _jsx(Profiles, {}), _jsx(Section, { id: "ayar-kayitlar", title: "Kay\u0131tlar", children: _jsxs("ul", { className: "ayar-kutu", children: [_jsx(OpenRow, { icon: "archive", color: "#64748B", title: "Ar\u015Fiv", line: "Kald\u0131rd\u0131\u011F\u0131n ama saklamak istedi\u011Fin kay\u0131tlar", count: arsiv, onClick: () => open({ ...katman, sayfa: 'arsiv' }) }), _jsx(OpenRow, { icon: "trash", color: "#E5484D", title: "\u00C7\u00F6p kutusu", line: "Silinenler 30 g\u00FCn burada bekler", count: cop, countClass: cop > 0 ? 'kirmizi' : undefined, onClick: () => open({ ...katman, sayfa: 'cop' }) })] }) }), _jsx(Section, { id: "ayar-paylasim", title: "Payla\u015F\u0131m ve kurulum", children: _jsxs("ul", { className: "ayar-kutu", children: [hasLayer('paylasim') && (_jsx(OpenRow, { icon: "sync", color: "#2F6FEB", title: "Payla\u015F\u0131m ve e\u015Fitleme", line: "Di\u011Fer cihazlar\u0131nla e\u015Fitle; muhasebecini ya da orta\u011F\u0131n\u0131 davet et", onClick: () => open({ type: 'paylasim', geri }) })), _jsx(OpenRow, { icon: "calendar", color: "#0A7D40", title: "Nas\u0131l kullan\u0131l\u0131r?", line: "K\u0131sa tur: \u00F6deme ekle, ekstre gir, \u00F6dendi i\u015Faretle, takvim ve Vade bul", onClick: () => open({ type: 'tur', geri }) }), _jsx(OpenRow, { icon: "wand", color: "#8B5CF6", title: "Kurulum sihirbaz\u0131", line: "Kartlar\u0131 tabloyla ekle, son ekstreleri gir, eski verini getir", onClick: () => {
                                writeSetup({ bitti: false });
                                open({ type: 'sihirbaz', geri });
                            } }), hasLayer('import') && (_jsx(OpenRow, { icon: "upload", color: "#0EA5E9", title: "Excel'den aktar", line: "Kartlar\u0131n\u0131 ve bor\u00E7lar\u0131n\u0131 tablodan tek seferde ekle", onClick: () => open({ type: 'import', geri }) }))] }) }), _jsx(Section, { id: "ayar-guvenlik", title: "G\u00FCvenlik ve veri", children: _jsx(Security, {}) })] }));
}
const TITLES = { ana: 'Ayarlar', arsiv: 'Arşiv', cop: 'Çöp kutusu' };
/** The `settings` layer: the main page, or the archive or trash page named by `sayfa`. */
export function SettingsSheet({ katman }) {
    const { close, open } = useApp();
    const sayfa = pageOf(katman);
    return (_jsxs(Modal, { title: TITLES[sayfa], variant: "sheet", className: "ayarlar", onClose: close, footer: _jsx("button", { type: "button", className: "dugme ikincil", onClick: close, children: "Kapat" }), children: [sayfa !== 'ana' && (_jsxs("button", { type: "button", className: "bag ayar-geri", onClick: () => open({ ...katman, sayfa: 'ana' }), children: [_jsx(Icon, { name: "geri", size: 16 }), "Ayarlar"] })), sayfa === 'ana' ? _jsx(MainPage, { katman: katman }) : sayfa === 'arsiv' ? _jsx(ArchivePage, { katman: katman }) : _jsx(TrashPage, {})] }, sayfa));
}
