// Answers kept by the identity of what they were computed from. The application data is never
// changed in place, so the same objects always give the same answer.

export function sameItems(a: readonly unknown[], b: readonly unknown[]): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
  return true;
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
