/**
 * Canonical JSON text: object keys sorted by UTF-16 code unit at every level, undefined
 * members dropped, undefined array elements written as null. Equal data gives equal text
 * however its keys were ordered, which is what the save diff and sync baselines compare.
 */
export function canonicalJson(value) {
    if (value === undefined || value === null)
        return 'null';
    if (typeof value !== 'object')
        return JSON.stringify(value) ?? 'null';
    if (Array.isArray(value)) {
        let out = '[';
        for (let i = 0; i < value.length; i++)
            out += (i > 0 ? ',' : '') + canonicalJson(value[i]);
        return out + ']';
    }
    const obj = value;
    let out = '{';
    for (const key of Object.keys(obj).sort()) {
        const v = obj[key];
        if (v === undefined)
            continue;
        out +=
            (out.length > 1 ? ',' : '') +
                (PLAIN_KEY.test(key) ? `"${key}"` : JSON.stringify(key)) +
                ':' +
                canonicalJson(v);
    }
    return out + '}';
}
/** Keys that JSON writes without escapes; others go through JSON.stringify. */
const PLAIN_KEY = /^[\w\-|.:]*$/;
