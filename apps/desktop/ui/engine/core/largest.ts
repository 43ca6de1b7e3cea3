/** The largest of the values and `floor`, read one by one: spreading a long list into
 * `Math.max` overflows the call stack. */
export function largest(values: Iterable<number>, floor = -Infinity): number {
  let best = floor;
  for (const v of values) if (v > best) best = v;
  return best;
}
