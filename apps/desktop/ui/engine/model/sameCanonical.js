// Comparing canonical forms without writing them: a save compares thousands of records, and
// building their texts only to compare them is most of its cost.
import { canonicalJson } from './canonical';
const NULL = 0;
const NUMBER = 1;
const STRING = 2;
const BOOLEAN = 3;
const ARRAY = 4;
const OBJECT = 5;
/** a value whose text is left to `canonicalJson` itself (bigint, symbol, function) */
const OTHER = 6;
function kindOf(value) {
    if (value === undefined || value === null)
        return NULL;
    switch (typeof value) {
        case 'object':
            return Array.isArray(value) ? ARRAY : OBJECT;
        case 'number':
            return Number.isFinite(value) ? NUMBER : NULL;
        case 'string':
            return STRING;
        case 'boolean':
            return BOOLEAN;
        default:
            return OTHER;
    }
}
function definedKeys(obj) {
    let n = 0;
    for (const key of Object.keys(obj))
        if (obj[key] !== undefined)
            n++;
    return n;
}
const ownEnumerable = (obj, key) => Object.prototype.propertyIsEnumerable.call(obj, key);
/**
 * Whether `canonicalJson(a) === canonicalJson(b)`, for an `a` that `canonicalJson` can write.
 * When the answer is true, every part of `b` was looked at, so `b` can be written too.
 */
export function sameCanonical(a, b) {
    if (a === b)
        return true;
    const kind = kindOf(a);
    const other = kindOf(b);
    if (kind === OTHER || other === OTHER)
        return canonicalJson(a) === canonicalJson(b);
    if (kind !== other)
        return false;
    if (kind === NULL)
        return true;
    if (kind === ARRAY) {
        const x = a;
        const y = b;
        if (x.length !== y.length)
            return false;
        for (let i = 0; i < x.length; i++)
            if (!sameCanonical(x[i], y[i]))
                return false;
        return true;
    }
    if (kind === OBJECT) {
        const x = a;
        const y = b;
        if (definedKeys(x) !== definedKeys(y))
            return false;
        for (const key of Object.keys(x)) {
            const v = x[key];
            if (v === undefined)
                continue;
            const w = y[key];
            if (w === undefined || !ownEnumerable(y, key) || !sameCanonical(v, w))
                return false;
        }
        return true;
    }
    // Equal numbers, texts and booleans were caught by `===` (0 and -0 included).
    return false;
}
/** Throws where `canonicalJson(value)` would, without writing the text. */
export function checkWritable(value) {
    if (typeof value !== 'object' || value === null) {
        if (kindOf(value) === OTHER)
            canonicalJson(value);
        return;
    }
    if (Array.isArray(value)) {
        for (let i = 0; i < value.length; i++)
            checkWritable(value[i]);
        return;
    }
    const obj = value;
    for (const key of Object.keys(obj))
        checkWritable(obj[key]);
}
