// The little XML that workbook parts need: tags with attributes and the text between them.
// Namespace prefixes are dropped; no entity beyond the five predefined and character
// references is expanded, so a declared entity cannot grow the text.

export interface Tag {
  name: string;
  close: boolean;
  selfClose: boolean;
  attrs: string;
}

const NAME = /^\/?(?:[\w.-]+:)?([\w.-]+)/;

/** Calls onTag for each tag and onText for each run of text, in document order. One pass with
 * indexOf, so no input makes it slower than linear; an unfinished tag ends the document. */
export function scanXml(xml: string, onTag: (tag: Tag) => void, onText: (text: string) => void): void {
  let i = 0;
  while (i < xml.length) {
    const lt = xml.indexOf('<', i);
    if (lt < 0) return onText(decodeXml(xml.slice(i)));
    if (lt > i) onText(decodeXml(xml.slice(i, lt)));
    if (xml.startsWith('<!--', lt)) {
      const end = xml.indexOf('-->', lt + 4);
      if (end < 0) return;
      i = end + 3;
      continue;
    }
    if (xml.startsWith('<![CDATA[', lt)) {
      const end = xml.indexOf(']]>', lt + 9);
      if (end < 0) return;
      onText(xml.slice(lt + 9, end));
      i = end + 3;
      continue;
    }
    const gt = xml.indexOf('>', lt + 1);
    if (gt < 0) return;
    i = gt + 1;
    const body = xml.slice(lt + 1, gt);
    if (body[0] === '?' || body[0] === '!') continue;
    const name = NAME.exec(body);
    if (!name) continue;
    const selfClose = body.endsWith('/');
    onTag({
      name: name[1],
      close: body[0] === '/',
      selfClose,
      attrs: body.slice(name[0].length, selfClose ? -1 : undefined),
    });
  }
}

// The attributes the workbook reader asks for, each matched with or without a prefix.
const ATTRIBUTES = ['r', 't', 's', 'Id', 'id', 'Type', 'Target', 'TargetMode', 'name', 'numFmtId', 'formatCode', 'date1904'] as const;
export type AttributeName = (typeof ATTRIBUTES)[number];
const ATTRIBUTE: Readonly<Record<string, RegExp>> = Object.fromEntries(
  ATTRIBUTES.map((name) => [name, new RegExp(`(?:^|\\s)(?:[\\w.-]+:)?${name}\\s*=\\s*(?:"([^"]*)"|'([^']*)')`)]),
);

export function attr(attrs: string, name: AttributeName): string | null {
  const m = ATTRIBUTE[name].exec(attrs);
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
