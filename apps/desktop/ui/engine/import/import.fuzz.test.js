import fc from 'fast-check';
import { describe, expect } from 'vitest';
import { property } from '../../fuzz/property';
import { MoneyError } from '../core';
import { decodeText, findHeaderRow, matchColumns, parseCsv, planImport, toSheet } from '.';
// Sheets as people save them: header words, amounts, days, dates, card numbers, quotes and
// separators, mixed with arbitrary text.
const word = fc.constantFrom('Tür', 'Banka', 'Ad', 'Son 4', 'Limit', 'Borç', 'Asgari', 'Kesim günü', 'Son ödeme', 'Taksit', 'Taksit sayısı', 'İlk taksit', 'Faiz', 'Kişi', 'Para birimi', 'Kredi kartı', 'Kredi', 'KMH', 'Çek', 'Kişiye borç', 'Toplam', '12.450', '1.250,5 TL', '$100', '-5', '21', '+10', '10 gün sonra', '21.11.2026', '4111 1111 1111 1111', '3,29', '99999999999999999,99', '"', '""', ';', ',', '\t');
const cell = fc.oneof(word, fc.string({ maxLength: 12 }));
const sheetText = fc
    .array(fc.array(cell, { maxLength: 10 }), { maxLength: 15 })
    .chain((rows) => fc.constantFrom(';', ',', '\t').chain((sep) => fc.constantFrom('\n', '\r\n', '\r').map((end) => rows.map((r) => r.join(sep)).join(end))));
function planAll(text) {
    const sheet = toSheet('f.csv', parseCsv(text));
    const header = findHeaderRow(sheet);
    const mapping = matchColumns(sheet.rows[header] ?? [], sheet, header);
    try {
        return planImport(sheet, mapping, { header_row: header, kind: null, unit_id: 'kisisel', today: '2026-11-14' });
    }
    catch (e) {
        // Only an amount past the stored range may stop a plan.
        expect(e).toBeInstanceOf(MoneyError);
        return null;
    }
}
describe('import reader', () => {
    property('random bytes decode, parse and plan without throwing', 500, fc.property(fc.uint8Array({ maxLength: 300 }), (bytes) => {
        planAll(decodeText(bytes));
    }));
    property('well-formed sheets keep every row number in one list and never keep a card number', 500, fc.property(sheetText, (text) => {
        const plan = planAll(text);
        if (!plan)
            return;
        const rows = [...plan.ready, ...plan.incomplete, ...plan.unreadable, ...plan.duplicates].map((e) => e.row);
        expect(new Set(rows).size).toBe(rows.length);
        expect(JSON.stringify(plan)).not.toMatch(/4111 1111 1111 1111/);
    }));
});
