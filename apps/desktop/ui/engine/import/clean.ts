// Characters a cell may carry that nobody sees: control and format characters (NUL, zero-width
// spaces and joiners, direction marks, soft hyphens). Left in, "Akb\0ank" and "Akbank" would be
// two banks. Line breaks and tabs become blanks; the rest is dropped.

const BREAKS = /[\t\n\v\f\r\u0085\u2028\u2029]/g;
const INVISIBLE = /[\p{Cc}\p{Cf}]/gu;

export function cleanCell(text: string): string {
  return text.replace(BREAKS, ' ').replace(INVISIBLE, '');
}
