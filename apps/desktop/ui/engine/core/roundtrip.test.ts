import { describe, expect, it } from 'vitest';
import { formatMoney } from './format';
import { divRound } from './money';
import { parseTryAmountField } from './read';

// A small seeded generator keeps these properties repeatable.
function lcg(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

describe('amount texts read back', () => {
  it('every full or auto TRY text reads back to its kuruş', () => {
    const rnd = lcg(7);
    const wrong: string[] = [];
    for (let i = 0; i < 5000; i++) {
      // spread over every magnitude up to the largest amount a form reads
      const digits = 1 + Math.floor(rnd() * 11);
      const amount = Math.floor(rnd() * 10 ** digits);
      for (const style of ['full', 'auto'] as const) {
        for (const symbol of ['prefix', 'suffix'] as const) {
          const text = formatMoney(amount, { style, symbol });
          const read = parseTryAmountField(text);
          if (read.kind !== 'ok' || read.value !== amount) wrong.push(`${amount} ${text}`);
        }
      }
    }
    expect(wrong).toEqual([]);
  });
});

describe('divRound', () => {
  it('matches rounding half away from zero on small values', () => {
    for (let a = -500; a <= 500; a++) {
      for (let b = 1; b <= 40; b++) {
        const expected = Math.sign(a) * Math.floor(Math.abs(a) / b + 0.5);
        if (divRound(a, b) !== expected + 0) throw new Error(`${a} / ${b}: ${divRound(a, b)} ≠ ${expected}`);
      }
    }
  });
});
