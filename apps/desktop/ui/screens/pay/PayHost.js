import { jsx as _jsx } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { Modal } from '../kit';
import { PayEntry } from './PayEntry';
/** The `pay` layer: the payment entry for one item in a dialog of its own. */
export function PayHost({ katman }) {
    const { close } = useApp();
    return (_jsx(PayEntry, { itemRef: String(katman.item_ref ?? ''), onCancel: close, onSaved: close, frame: ({ title, body, footer }) => (_jsx(Modal, { title: title, onClose: close, footer: footer, className: "odeme-modal", children: body })) }, String(katman.item_ref)));
}
