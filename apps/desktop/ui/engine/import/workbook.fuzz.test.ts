import fc from 'fast-check';
import { describe, expect } from 'vitest';
import { property } from '../../fuzz/property';
import { makeContext } from '../rules';
import { buildExport } from './export';
import { readWorkbook } from './workbook';
import { writeXlsx } from './xlsxWrite';

// A chosen workbook is outside data: whatever its bytes, reading gives sheets or a message.
const valid = writeXlsx(
  buildExport(
    {
      portfolio: { obligations: [{ id: 'o', kind: 'recurring', source_id: 'bank', amount: 150000, first_date: '2026-01-05', frequency: 'monthly', count: null }] },
      labels: { o: { name: 'Kira' } },
    },
    makeContext('2026-11-14'),
  ),
  '2026-11-14',
);

function settles(bytes: Uint8Array) {
  const r = readWorkbook(bytes);
  if ('error' in r) expect(r.error).toMatch(/\S/);
  else expect(Array.isArray(r.sheets) && Array.isArray(r.notes)).toBe(true);
}

describe('workbook reader', () => {
  property('random bytes give sheets or a message', 300, fc.property(fc.uint8Array({ maxLength: 400 }), (b) => settles(b)));

  property('a real workbook with bytes changed gives sheets or a message', 300, fc.property(
    fc.array(fc.tuple(fc.nat({ max: valid.length - 1 }), fc.nat({ max: 255 })), { minLength: 1, maxLength: 8 }),
    (changes) => {
      const b = valid.slice();
      for (const [at, v] of changes) b[at] = v;
      settles(b);
    },
  ));

  property('a real workbook cut short gives sheets or a message', 100, fc.property(fc.nat({ max: valid.length }), (n) => settles(valid.slice(0, n))));
});
