// Named moments of the start, read by the start-up benchmark from the page's performance
// timeline; without a timeline (tests in Node) they cost nothing.
export function mark(name: string): void {
  if (typeof performance !== 'undefined' && typeof performance.mark === 'function')
    performance.mark(`pelundo:${name}`);
}
