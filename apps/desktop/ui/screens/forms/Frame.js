import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useId, useState } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { activeOwners, addOwner, assignOwner, ownerIdOrDefault, } from '../../engine';
import { Icon, Modal, OwnerPicker } from '../kit';
import './forms.css';
export function targetOf(katman) {
    return { ref: katman.type === 'edit' || katman.type === 'edit-card' ? String(katman.ref ?? '') : null };
}
/** The owner picker's state: the default owner for new records, else the record's own. */
export function useOwner(ref) {
    const { data, yeniSahip, update } = useApp();
    const { yazilabilir } = useSharing();
    const [owner, setOwner] = useState(() => ref ? ownerIdOrDefault(data.portfolio, ref) : yeniSahip);
    const owners = activeOwners(data.portfolio).filter((o) => o.id === owner || yazilabilir(o.id));
    const picker = (_jsx(OwnerPicker, { owners: owners, value: owner, onChange: setOwner, onAdd: (name, color) => {
            const id = crypto.randomUUID();
            void update((d) => addOwner(d, { id, name, color })).then((saved) => {
                if (saved)
                    setOwner(id);
            });
        } }));
    return { owner, picker };
}
/** Saves a change, gives the record its owner and opens its detail drawer. */
export function useSave() {
    const { update, open } = useApp();
    return async (change, id, owner) => {
        const saved = await update((d) => assignOwner(change(d), id, owner));
        if (saved)
            open({ type: 'detail', ref: id });
        return saved;
    };
}
/** The form's modal: title, the form body and a footer with the back and submit buttons. */
export function FormFrame({ title, submit, target, variant = 'dialog', onSubmit, children, className, }) {
    const { open, close } = useApp();
    const id = useId();
    const back = () => (target.ref ? open({ type: 'detail', ref: target.ref }) : open({ type: 'add' }));
    const send = (e) => {
        e.preventDefault();
        onSubmit();
    };
    return (_jsx(Modal, { title: title, onClose: close, variant: variant, className: `form-modal${className ? ` ${className}` : ''}`, footer: _jsxs(_Fragment, { children: [_jsxs("button", { type: "button", className: "dugme ikincil", onClick: back, children: [_jsx(Icon, { name: "geri", size: 16 }), " Geri"] }), _jsx("button", { type: "submit", form: id, className: "dugme", children: submit })] }), children: _jsx("form", { id: id, noValidate: true, className: "kayit-formu", onSubmit: send, children: children }) }));
}
/** The record is gone: nothing to edit. */
export function Missing() {
    const { close } = useApp();
    return (_jsx(Modal, { title: "D\u00FCzenle", onClose: close, children: _jsx("p", { children: "Bu kay\u0131t bulunamad\u0131." }) }));
}
