// Preview of a 10,000-row sheet: decode, parse, match and plan, as the import dialog does
// before it shows the counts. Goal: below 1 s.
import { decodeText, findHeaderRow, matchColumns, parseCsv, planImport, templateCsv, toSheet } from '../engine/import';
import { timeEach } from './timing';
const [header, ...examples] = templateCsv().trim().split('\r\n');
const lines = [header];
for (let i = 0; i < 10_000; i++)
    lines.push(examples[i % examples.length].replace('ÖRNEK', `Satır ${i}`));
const bytes = new TextEncoder().encode(lines.join('\r\n'));
timeEach('import preview of 10,000 rows', 5, () => bytes, (b) => {
    const sheet = toSheet('büyük.csv', parseCsv(decodeText(b)));
    const h = findHeaderRow(sheet);
    const plan = planImport(sheet, matchColumns(sheet.rows[h], sheet, h), {
        header_row: h,
        kind: null,
        unit_id: 'kisisel',
        today: '2026-11-14',
    });
    if (plan.ready.length !== 10_000)
        throw new Error(`ready ${plan.ready.length}`);
});
