// Answers kept by the identity of what they were computed from. The application data is never
// changed in place, so the same objects always give the same answer.
import { sameItems } from '../core';
export { sameItems };
/** The map's value under the key, made and stored on first use. */
export function cached(map, key, make) {
    let value = map.get(key);
    if (value === undefined) {
        value = make();
        map.set(key, value);
    }
    return value;
}
/** One kept answer per key object, remade when the inputs it was made from are not the same. */
export class Kept {
    map = new WeakMap();
    get(key, inputs, make) {
        const known = this.map.get(key);
        if (known && sameItems(known.inputs, inputs))
            return known.value;
        const value = make();
        this.map.set(key, { inputs, value });
        return value;
    }
}
/** Lists of flat records with the same fields and values, in the same order. */
export function sameRecords(a, b) {
    if (a.length !== b.length)
        return false;
    for (let i = 0; i < a.length; i++) {
        const x = a[i];
        const y = b[i];
        const keys = Object.keys(x);
        if (keys.length !== Object.keys(y).length)
            return false;
        for (const k of keys)
            if (x[k] !== y[k] || !Object.hasOwn(y, k))
                return false;
    }
    return true;
}
