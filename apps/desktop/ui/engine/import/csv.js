// Reading the bytes and text of a spreadsheet saved as CSV.
/** Strict UTF-8, else Windows-1254 (Turkish Excel's default). */
export function decodeText(bytes) {
    try {
        return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    }
    catch {
        return new TextDecoder('windows-1254').decode(bytes);
    }
}
const DELIMITERS = [';', '\t', ','];
function delimiterOf(text) {
    const end = text.search(/[\r\n]/);
    const first = end < 0 ? text : text.slice(0, end);
    let best = DELIMITERS[0];
    let most = -1;
    for (const d of DELIMITERS) {
        const pieces = first.split(d).length;
        if (pieces > most)
            [best, most] = [d, pieces];
    }
    return best;
}
export function parseCsv(input) {
    const text = input.startsWith('\uFEFF') ? input.slice(1) : input;
    const delimiter = delimiterOf(text);
    const rows = [];
    let row = [];
    let field = '';
    let quoted = false;
    const endRow = () => {
        row.push(field);
        if (row.some((f) => f.trim() !== ''))
            rows.push(row);
        row = [];
        field = '';
    };
    for (let i = 0; i < text.length; i++) {
        const c = text[i];
        if (quoted) {
            if (c !== '"')
                field += c;
            else if (text[i + 1] === '"') {
                field += '"';
                i++;
            }
            else
                quoted = false;
        }
        else if (c === '"')
            quoted = true;
        else if (c === delimiter) {
            row.push(field);
            field = '';
        }
        else if (c === '\n')
            endRow();
        else if (c === '\r') {
            if (text[i + 1] === '\n')
                i++;
            endRow();
        }
        else
            field += c;
    }
    if (field !== '' || row.length)
        endRow();
    return rows;
}
/** The parsed rows as a sheet: blank fields become absent cells. */
export function toSheet(name, rows) {
    return { name, rows: rows.map((r) => r.map((f) => (f.trim() === '' ? null : f))) };
}
