// Answers kept by the identity of what they were computed from. The application data is never
// changed in place, so the same objects always give the same answer.

import { sameItems } from '../core';

export { sameItems };

interface MapLike<K, V> {
  get(key: K): V | undefined;
  set(key: K, value: V): unknown;
}

/** The map's value under the key, made and stored on first use. */
export function cached<K, V>(map: MapLike<K, V>, key: K, make: () => V): V {
  let value = map.get(key);
  if (value === undefined) {
    value = make();
    map.set(key, value);
  }
  return value;
}

/** One kept answer per key object, remade when the inputs it was made from are not the same. */
export class Kept<K extends object, V> {
  private readonly map = new WeakMap<K, { inputs: readonly unknown[]; value: V }>();

  get(key: K, inputs: readonly unknown[], make: () => V): V {
    const known = this.map.get(key);
    if (known && sameItems(known.inputs, inputs)) return known.value;
    const value = make();
    this.map.set(key, { inputs, value });
    return value;
  }
}

/** Lists of flat records with the same fields and values, in the same order. */
export function sameRecords(a: readonly object[], b: readonly object[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    const x = a[i] as Record<string, unknown>;
    const y = b[i] as Record<string, unknown>;
    const keys = Object.keys(x);
    if (keys.length !== Object.keys(y).length) return false;
    for (const k of keys) if (x[k] !== y[k] || !Object.hasOwn(y, k)) return false;
  }
  return true;
}
