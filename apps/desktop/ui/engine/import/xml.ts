// The little XML that workbook parts need: tags with attributes and the text between them.
// Namespace prefixes are dropped; no entity beyond the five predefined and character
// references is expanded, so a declared entity cannot grow the text.

export interface Tag {
  name: string;
  close: boolean;
  selfClose: boolean;
  attrs: string;
}

const TOKEN = /<!--[\s\S]*?-->|<!\[CDATA\[([\s\S]*?)\]\]>|<[?!][\s\S]*?>|<(\/?)(?:[\w.-]+:)?([\w.-]+)([^>]*?)(\/?)>|([^<]+)/g;

/** Calls onTag for each tag and onText for each run of text, in document order. */
export function scanXml(xml: string, onTag: (tag: Tag) => void, onText: (text: string) => void): void {
  TOKEN.lastIndex = 0;
  for (let m = TOKEN.exec(xml); m; m = TOKEN.exec(xml)) {
    if (m[1] !== undefined) onText(m[1]);
    else if (m[3] !== undefined) onTag({ name: m[3], close: m[2] === '/', selfClose: m[5] === '/', attrs: m[4] });
    else if (m[6] !== undefined) onText(decodeXml(m[6]));
  }
}

export function attr(attrs: string, name: string): string | null {
  const m = new RegExp(`(?:^|\\s)(?:[\\w.-]+:)?${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`).exec(attrs);
  return m ? decodeXml(m[1] ?? m[2]) : null;
}

const NAMED: Record<string, string> = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

export function decodeXml(text: string): string {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|\w+);/g, (all, ref: string) => {
    if (ref[0] !== '#') return NAMED[ref] ?? all;
    const code = ref[1] === 'x' ? parseInt(ref.slice(2), 16) : parseInt(ref.slice(1), 10);
    return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : '';
  });
}

const ENTITY: Record<string, string> = { '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' };

/** Text for an element or attribute: characters XML cannot hold are dropped, and a literal
 * "_xHHHH_" is kept from being read as a spreadsheet escape. */
export function escapeXml(text: string): string {
  return text
    // eslint-disable-next-line no-control-regex
    .replace(/[\u0000-\u0008\u000b\u000c\u000e-\u001f\ufffe\uffff]|[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]/g, '')
    .replace(/_(x[0-9a-fA-F]{4}_)/g, '_x005F_$1')
    .replace(/[<>&"]/g, (c) => ENTITY[c]);
}

/** Spreadsheet text escapes ("_x000D_") back to their characters. */
export function unescapeOoxml(text: string): string {
  return text.replace(/_x([0-9a-fA-F]{4})_/g, (_, hex: string) => String.fromCharCode(parseInt(hex, 16)));
}
