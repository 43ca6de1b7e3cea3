import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import './suggestions.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { oneriler } from '../../engine';
import { Icon, Panel } from '../kit';
import { readDismissed, readLater, writeDismissed, writeLater } from './hidden';
const SHOWN = 4;
const LOOK = {
    dikkat: { colour: '#E5484D', icon: 'uyari' },
    soru: { colour: '#2F6FEB', icon: 'soru' },
    ipucu: { colour: '#E8890C', icon: 'ampul' },
    basari: { colour: '#0B8A44', icon: 'tamam' },
};
/** "Senin için": what needs an answer, each entry with the action that settles it. */
export function SuggestionsPanel() {
    const { aktif, ctx, open, setSekme, takvimdeAc } = useApp();
    const all = useMemo(() => oneriler(aktif, ctx), [aktif, ctx]);
    const [later, setLater] = useState(() => readLater(ctx.today));
    const [dismissed, setDismissed] = useState(readDismissed);
    const [everything, setEverything] = useState(false);
    const left = all.filter((o) => !later.includes(o.key) && !dismissed.includes(o.key));
    const go = (h) => {
        if (h.tur === 'ekstre')
            open({ type: 'statement', ref: h.ref });
        else if (h.tur === 'ayrinti')
            open({ type: 'detail', ref: h.ref });
        else if (h.tur === 'odendi')
            open({ type: 'pay', item_ref: h.item_ref });
        else if (h.tur === 'duzenle')
            open(h.kind === 'card' ? { type: 'edit-card', ref: h.ref } : { type: 'edit', ref: h.ref, kind: h.kind });
        else if (h.tur === 'hesapla')
            setSekme('kartlar');
        else if (h.tur === 'takvim')
            takvimdeAc(h.gun);
        else
            setSekme('borclar');
    };
    const putOff = (o) => {
        if (o.tur === 'dikkat' || o.tur === 'soru') {
            const keys = [...readLater(ctx.today).filter((k) => k !== o.key), ...later.filter((k) => k !== o.key), o.key];
            const unique = [...new Set(keys)];
            setLater(unique);
            writeLater(ctx.today, unique);
        }
        else {
            const keys = [...new Set([...readDismissed(), ...dismissed, o.key])];
            setDismissed(keys);
            writeDismissed(keys);
        }
    };
    if (left.length === 0)
        return (_jsx(Panel, { label: "Senin i\u00E7in", className: "oneriler", children: _jsxs("div", { className: "oneri-bos", children: [_jsx("span", { className: "oneri-simge", style: { background: LOOK.basari.colour }, children: _jsx(Icon, { name: "tamam", size: 18 }) }), _jsxs("div", { children: [_jsx("h2", { children: "Her \u015Fey yolunda" }), _jsx("p", { className: "soluk", children: "Cevap bekleyen soru ya da uyar\u0131 yok." })] })] }) }));
    const shown = everything ? left : left.slice(0, SHOWN);
    return (_jsxs(Panel, { label: "Senin i\u00E7in", className: "oneriler", title: _jsxs(_Fragment, { children: ["Senin i\u00E7in ", _jsx("span", { className: "oneri-sayi", children: left.length })] }), children: [_jsx("ul", { className: "oneri-listesi", children: shown.map((o) => {
                    const look = LOOK[o.tur];
                    const soft = o.tur === 'ipucu' || o.tur === 'basari';
                    return (_jsxs("li", { className: `oneri oneri-${o.tur}`, children: [_jsx("span", { className: "oneri-simge", style: { background: look.colour }, children: _jsx(Icon, { name: look.icon, size: 16 }) }), _jsxs("div", { className: "oneri-govde", children: [_jsx("h3", { children: o.baslik }), o.kim && _jsx("small", { className: "soluk", children: o.kim }), _jsx("p", { children: o.metin }), _jsxs("div", { className: "oneri-eylemler", children: [_jsx("button", { type: "button", className: "dugme kucuk", onClick: () => go(o.eylem.hedef), children: o.eylem.ad }), o.ikinci && (_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => go(o.ikinci.hedef), children: o.ikinci.ad })), _jsx("button", { type: "button", className: "bag", title: soft ? 'Bir daha gösterme' : 'Yarın yeniden sorar', onClick: () => putOff(o), children: soft ? 'Kapat' : 'Sonra' })] })] })] }, o.key));
                }) }), left.length > SHOWN && (_jsx("button", { type: "button", className: "bag", "aria-expanded": everything, onClick: () => setEverything((v) => !v), children: everything ? 'Daha az' : `Tümünü gör (${left.length})` }))] }));
}
