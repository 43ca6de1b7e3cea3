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

function kindOf(value: unknown): number {
  if (value === undefined || value === null) return NULL;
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

// Own enumerable keys through for-in: the same keys in the same order as Object.keys, without
// an array for each object compared.
function definedKeys(obj: Record<string, unknown>): number {
  let n = 0;
  for (const key in obj) if (Object.hasOwn(obj, key) && obj[key] !== undefined) n++;
  return n;
}

const ownEnumerable = (obj: object, key: string): boolean =>
  Object.prototype.propertyIsEnumerable.call(obj, key);

/**
 * Whether `canonicalJson(a) === canonicalJson(b)`, for an `a` that `canonicalJson` can write.
 * When the answer is true, every part of `b` was looked at, so `b` can be written too.
 */
export function sameCanonical(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  const kind = kindOf(a);
  const other = kindOf(b);
  if (kind === OTHER || other === OTHER) return canonicalJson(a) === canonicalJson(b);
  if (kind !== other) return false;
  if (kind === NULL) return true;
  if (kind === ARRAY) {
    const x = a as readonly unknown[];
    const y = b as readonly unknown[];
    if (x.length !== y.length) return false;
    for (let i = 0; i < x.length; i++) if (!sameCanonical(x[i], y[i])) return false;
    return true;
  }
  if (kind === OBJECT) {
    const x = a as Record<string, unknown>;
    const y = b as Record<string, unknown>;
    if (definedKeys(x) !== definedKeys(y)) return false;
    for (const key in x) {
      if (!Object.hasOwn(x, key)) continue;
      const v = x[key];
      if (v === undefined) continue;
      const w = y[key];
      if (w === undefined || !ownEnumerable(y, key) || !sameCanonical(v, w)) return false;
    }
    return true;
  }
  // Equal numbers, texts and booleans were caught by `===` (0 and -0 included).
  return false;
}

/** Throws where `canonicalJson(value)` would, without writing the text. */
export function checkWritable(value: unknown): void {
  if (typeof value !== 'object' || value === null) {
    if (kindOf(value) === OTHER) canonicalJson(value);
    return;
  }
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) checkWritable(value[i]);
    return;
  }
  const obj = value as Record<string, unknown>;
  for (const key of Object.keys(obj)) checkWritable(obj[key]);
}
