import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { ALL_OWNERS, OWNER_PALETTE, activeOwners, addOwner, deleteOwner, editOwner, moveOwner, ownerRecords, } from '../../engine';
import { OwnerBadge, Swatches } from '../kit';
import { RowIcon } from './RowIcon';
const NAME_MAX = 40;
/** Adds an owner with a new id and the trimmed name; a blank name adds nothing. */
export function useAddOwner() {
    const { update } = useApp();
    return (name, color) => {
        if (!name.trim())
            return false;
        const owner = { id: crypto.randomUUID(), name: name.trim(), color };
        void update((d) => addOwner(d, owner));
        return true;
    };
}
function AddRow({ onDone }) {
    const addNamed = useAddOwner();
    const [name, setName] = useState('');
    const [color, setColor] = useState(OWNER_PALETTE[1]);
    const add = () => {
        if (addNamed(name, color))
            onDone();
    };
    return (_jsxs("li", { className: "ayar-satir profil-duzen", children: [_jsx("input", { className: "metin-alani", "data-autofocus": true, autoFocus: true, "aria-label": "Profil ad\u0131", placeholder: "\u00D6rn. Atlas Lojistik", maxLength: NAME_MAX, value: name, onChange: (e) => setName(e.target.value), onKeyDown: (e) => {
                    if (e.key === 'Enter')
                        add();
                } }), _jsx(Swatches, { value: color, onChange: setColor }), _jsxs("div", { className: "ayar-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: onDone, children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme kucuk", onClick: add, children: "Ekle" })] })] }));
}
function DeleteConfirm({ owner, others, count, onCancel, onDone, }) {
    const { update, ctx, setSahip } = useApp();
    const [how, setHow] = useState('tasi');
    const [to, setTo] = useState(others[0]?.id ?? '');
    const run = async (choice) => {
        const ok = await update((d) => deleteOwner(d, owner.id, choice === 'tasi' ? { kind: 'tasi', to } : { kind: 'cop' }, ctx.today));
        if (ok) {
            setSahip(ALL_OWNERS);
            onDone();
        }
    };
    return (_jsxs("div", { role: "alertdialog", "aria-label": "Profil silme onay\u0131", className: "silme-onay", children: [count === 0 ? (_jsx("p", { children: `${owner.name} silinsin mi? Bu profile ait kayıt yok.` })) : (_jsxs(_Fragment, { children: [_jsx("p", { children: `${owner.name} profilinin ${count} kaydı var. Bunlara ne olsun?` }), _jsxs("label", { className: "secenek", children: [_jsx("input", { type: "radio", name: "silme", checked: how === 'tasi', onChange: () => setHow('tasi') }), _jsx("span", { children: "Kay\u0131tlar\u0131 ba\u015Fka profile ta\u015F\u0131" })] }), _jsx("select", { "aria-label": "Ta\u015F\u0131nacak profil", value: to, onChange: (e) => {
                            setTo(e.target.value);
                            setHow('tasi');
                        }, children: others.map((o) => (_jsx("option", { value: o.id, children: o.name }, o.id))) }), _jsxs("label", { className: "secenek", children: [_jsx("input", { type: "radio", name: "silme", checked: how === 'cop', onChange: () => setHow('cop') }), _jsxs("span", { children: ["Profili ve b\u00FCt\u00FCn kay\u0131tlar\u0131n\u0131 \u00E7\u00F6p kutusuna at", _jsx("small", { children: "30 g\u00FCn i\u00E7inde \u00C7\u00F6p kutusu'ndan geri al\u0131nabilir, sonra kal\u0131c\u0131 silinir." })] })] }), _jsx("p", { className: "soluk", children: "Bu profili ba\u015Fkalar\u0131yla payla\u015Ft\u0131ysan onlar\u0131n eri\u015Fimi de kalkar." })] })), _jsxs("div", { className: "ayar-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: onCancel, children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme tehlike kucuk", onClick: () => void run(count === 0 ? 'cop' : how), children: count === 0 ? 'Evet, sil' : how === 'tasi' ? 'Taşı ve sil' : 'Çöpe at' })] })] }));
}
function Editor({ owner, owners, count, onDone, }) {
    const { update } = useApp();
    const [name, setName] = useState(owner.name);
    const [color, setColor] = useState(owner.color ?? OWNER_PALETTE[0]);
    const [asking, setAsking] = useState(false);
    const save = () => {
        if (!name.trim())
            return;
        void update((d) => editOwner(d, owner.id, name, color));
        onDone();
    };
    const others = owners.filter((o) => o.id !== owner.id);
    return (_jsxs("li", { className: "ayar-satir profil-duzen", children: [_jsx("input", { className: "metin-alani", autoFocus: true, "aria-label": "Profil ad\u0131", maxLength: NAME_MAX, value: name, onChange: (e) => setName(e.target.value), onKeyDown: (e) => {
                    if (e.key === 'Enter')
                        save();
                } }), _jsx(Swatches, { value: color, onChange: setColor }), _jsxs("div", { className: "ayar-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: onDone, children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme kucuk", disabled: !name.trim(), onClick: save, children: "Kaydet" })] }), owners.length > 1 ? (asking ? (_jsx(DeleteConfirm, { owner: owner, others: others, count: count, onCancel: () => setAsking(false), onDone: onDone })) : (_jsx("button", { type: "button", className: "bag tehlike-metin", onClick: () => setAsking(true), children: "Profili sil" }))) : (_jsx("p", { className: "soluk", children: "Tek profil silinemez; ad\u0131n\u0131 de\u011Fi\u015Ftirebilirsin." }))] }));
}
export function Profiles() {
    const { ham, update } = useApp();
    const owners = useMemo(() => activeOwners(ham.portfolio), [ham]);
    const counts = useMemo(() => new Map(owners.map((o) => [o.id, ownerRecords(ham, o.id).length])), [ham, owners]);
    const [editing, setEditing] = useState(null);
    const [adding, setAdding] = useState(false);
    const many = owners.length > 1;
    return (_jsxs("section", { "aria-labelledby": "ayar-profiller", className: "ayar-bolum", children: [_jsx("h3", { id: "ayar-profiller", children: "Profiller" }), _jsxs("ul", { className: "ayar-kutu", children: [owners.map((o, i) => editing === o.id ? (_jsx(Editor, { owner: o, owners: owners, count: counts.get(o.id) ?? 0, onDone: () => setEditing(null) }, o.id)) : (_jsxs("li", { className: "ayar-satir", children: [_jsx(OwnerBadge, { owner: o }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: o.name }), _jsx("small", { children: `${counts.get(o.id) ?? 0} kayıt` })] }), many && (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "simge-dugme", "aria-label": `${o.name} yukarı`, title: "Yukar\u0131 ta\u015F\u0131", disabled: i === 0, onClick: () => void update((d) => moveOwner(d, o.id, -1)), children: "\u2191" }), _jsx("button", { type: "button", className: "simge-dugme", "aria-label": `${o.name} aşağı`, title: "A\u015Fa\u011F\u0131 ta\u015F\u0131", disabled: i === owners.length - 1, onClick: () => void update((d) => moveOwner(d, o.id, 1)), children: "\u2193" })] })), _jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => setEditing(o.id), children: "D\u00FCzenle" })] }, o.id))), adding ? (_jsx(AddRow, { onDone: () => setAdding(false) })) : (_jsx("li", { children: _jsxs("button", { type: "button", className: "ayar-satir ayar-ac", onClick: () => setAdding(true), children: [_jsx(RowIcon, { name: "plus", color: "#0B8A44" }), _jsx("span", { className: "satir-ad", children: "Profil ekle" })] }) }))] }), many && (_jsx("p", { className: "soluk ayar-not", children: "S\u0131ra kartlarda, s\u00FCzge\u00E7lerde ve analizde kullan\u0131l\u0131r." }))] }));
}
