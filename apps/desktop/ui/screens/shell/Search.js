import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { forwardRef, useEffect, useId, useImperativeHandle, useMemo, useRef, useState, } from 'react';
import { searchIndex, searchResults } from '../../engine';
import { useApp } from '../../app/state';
import { Amount, Icon } from '../kit';
import { searchHint } from './platform';
/** The top bar's search: a combobox over every card, debt and event of the shown data. */
export const Search = forwardRef(function Search(_, ref) {
    const { aktif, ctx, open: openLayer } = useApp();
    const [text, setText] = useState('');
    const [open, setOpen] = useState(false);
    const [active, setActive] = useState(0);
    const input = useRef(null);
    const box = useRef(null);
    const listId = useId();
    // The index is built only while the box is open.
    const index = useMemo(() => (open ? searchIndex(aktif, ctx) : []), [open, aktif, ctx]);
    const groups = useMemo(() => (open ? searchResults(index, text) : []), [open, index, text]);
    const options = useMemo(() => groups.flatMap((g) => g.sonuclar), [groups]);
    const shown = open && text.trim() !== '';
    useImperativeHandle(ref, () => ({
        focus() {
            input.current?.focus();
            input.current?.select();
            setOpen(true);
        },
    }));
    useEffect(() => {
        if (!open)
            return;
        const away = (e) => {
            if (!box.current?.contains(e.target))
                setOpen(false);
        };
        document.addEventListener('pointerdown', away);
        return () => document.removeEventListener('pointerdown', away);
    }, [open]);
    useEffect(() => {
        document.getElementById(`${listId}-${active}`)?.scrollIntoView?.({ block: 'nearest' });
    }, [active, listId]);
    const choose = (entry) => {
        setOpen(false);
        setText('');
        input.current?.blur();
        openLayer({ type: 'detail', ref: entry.ref });
    };
    const onKeyDown = (e) => {
        if (e.key === 'ArrowDown') {
            e.preventDefault();
            if (!open)
                setOpen(true);
            else
                setActive((i) => Math.min(i + 1, Math.max(0, options.length - 1)));
        }
        else if (e.key === 'ArrowUp') {
            e.preventDefault();
            setActive((i) => Math.max(i - 1, 0));
        }
        else if (e.key === 'Enter') {
            if (shown && options[active]) {
                e.preventDefault();
                choose(options[active]);
            }
        }
        else if (e.key === 'Escape') {
            e.preventDefault();
            if (text)
                setText('');
            else {
                setOpen(false);
                input.current?.blur();
            }
        }
    };
    let n = -1;
    return (_jsxs("div", { className: "arama", ref: box, children: [_jsx(Icon, { name: "search", size: 16 }), _jsx("input", { ref: input, type: "text", role: "combobox", "aria-label": "Ara", "aria-expanded": shown, "aria-controls": shown && options.length > 0 ? listId : undefined, "aria-autocomplete": "list", "aria-activedescendant": shown && options.length > 0 ? `${listId}-${active}` : undefined, placeholder: "Kart, kredi, \u00F6deme ara\u2026", value: text, autoComplete: "off", spellCheck: false, onFocus: () => setOpen(true), onChange: (e) => {
                    setText(e.target.value);
                    setActive(0);
                    setOpen(true);
                }, onKeyDown: onKeyDown }), _jsx("kbd", { className: "arama-ipucu", "aria-hidden": "true", children: searchHint() }), shown && (_jsxs("div", { className: "arama-sonuc", children: [options.length > 0 ? (_jsx("div", { id: listId, role: "listbox", "aria-label": "Arama sonu\u00E7lar\u0131", children: groups.map((g) => (_jsxs("div", { role: "group", "aria-labelledby": `${listId}-g-${g.grup}`, children: [_jsx("div", { id: `${listId}-g-${g.grup}`, className: "arama-grup", role: "presentation", children: g.title }), g.sonuclar.map((entry) => {
                                    const i = ++n;
                                    return (_jsxs("div", { id: `${listId}-${i}`, role: "option", "aria-selected": i === active, className: "arama-secenek", onPointerMove: () => setActive(i), onMouseDown: (e) => e.preventDefault(), onClick: () => choose(entry), children: [_jsxs("span", { className: "arama-metin", children: [_jsx("span", { children: entry.baslik }), entry.alt && _jsx("small", { children: entry.alt })] }), entry.tutar && _jsx(Amount, { className: "tutar", text: entry.tutar })] }, entry.key));
                                })] }, g.grup))) })) : (_jsx("p", { className: "arama-yok", children: `“${text.trim()}” için sonuç yok` })), _jsxs("p", { className: "arama-yardim", "aria-hidden": "true", children: [_jsx("kbd", { children: "\u2191" }), _jsx("kbd", { children: "\u2193" }), " gez \u00B7 ", _jsx("kbd", { children: "Enter" }), " a\u00E7 \u00B7 ", _jsx("kbd", { children: "Esc" }), " kapat"] })] }))] }));
});
