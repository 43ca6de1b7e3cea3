import { sha1 } from '@noble/hashes/legacy.js';
import { bytesToHex, utf8ToBytes } from '@noble/hashes/utils.js';
import { isDateText, isMonthText } from '../core';
/** Namespace of every item id; changing it would orphan every stored payment. */
export const ITEM_NAMESPACE = '6b2f8c1e-4d3a-5e9f-8a17-2c5d9e0b4f63';
function namespaceBytes(namespace) {
    const hex = namespace.replace(/-/g, '');
    if (!/^[0-9a-fA-F]{32}$/.test(hex))
        throw new RangeError(`geçersiz UUID: ${namespace}`);
    const ns = new Uint8Array(16);
    for (let i = 0; i < 16; i++)
        ns[i] = parseInt(hex.slice(2 * i, 2 * i + 2), 16);
    return ns;
}
const ITEM_NAMESPACE_BYTES = namespaceBytes(ITEM_NAMESPACE);
/** Name-based UUID (version 5, SHA-1) of `name` in `namespace`. */
export function uuidV5(name, namespace) {
    const ns = namespace === ITEM_NAMESPACE ? ITEM_NAMESPACE_BYTES : namespaceBytes(namespace);
    const text = utf8ToBytes(name);
    const input = new Uint8Array(16 + text.length);
    input.set(ns);
    input.set(text, 16);
    const b = sha1(input).slice(0, 16);
    b[6] = (b[6] & 0x0f) | 0x50;
    b[8] = (b[8] & 0x3f) | 0x80;
    const h = bytesToHex(b);
    return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}
export function itemRef(key) {
    switch (key.kind) {
        case 'card':
            return `card|${key.source_id}|${key.month}`;
        case 'installment':
            if (!Number.isSafeInteger(key.n) || key.n < 1)
                throw new RangeError("taksit sırası 1'den başlar");
            return `installment|${key.id}|${key.n}`;
        case 'recurring':
            return `recurring|${key.id}|${key.date}`;
        case 'overdraft':
            return `overdraft|${key.source_id}|${key.date}`;
    }
}
// Screens ask for the ids of the same items over and over; a bounded memo spares the hashing.
// The memo is also read backwards: which item an id was made for.
const ID_MEMO_SIZE = 65_536;
const idMemo = new Map();
const refMemo = new Map();
export function itemId(key) {
    const ref = itemRef(key);
    let id = idMemo.get(ref);
    if (id === undefined) {
        id = uuidV5(ref, ITEM_NAMESPACE);
        if (idMemo.size >= ID_MEMO_SIZE) {
            idMemo.clear();
            refMemo.clear();
        }
        idMemo.set(ref, id);
        refMemo.set(id, ref);
    }
    return id;
}
/** The reference of an id made lately by `itemId`; undefined when it is not known (any more). */
export function knownItemRef(id) {
    return refMemo.get(id);
}
export function targetTypeOf(key) {
    if (key.kind === 'card')
        return 'statement';
    if (key.kind === 'overdraft')
        return 'overdraft';
    return 'obligation_item';
}
export function parseItemRef(ref) {
    const fail = () => new RangeError(`geçersiz kalem girdisi: ${ref}`);
    const parts = ref.split('|');
    if (parts.length !== 3 || parts.some((p) => p === ''))
        throw fail();
    const [kind, id, third] = parts;
    switch (kind) {
        case 'card':
            if (!isMonthText(third))
                throw fail();
            return { kind, source_id: id, month: third };
        case 'installment': {
            if (!/^[0-9]+$/.test(third))
                throw fail();
            const n = Number(third);
            if (!Number.isSafeInteger(n) || n < 1)
                throw fail();
            return { kind, id, n };
        }
        case 'recurring':
            if (!isDateText(third))
                throw fail();
            return { kind, id, date: third };
        case 'overdraft':
            if (!isDateText(third))
                throw fail();
            return { kind, source_id: id, date: third };
        default:
            throw fail();
    }
}
