import { describe, expect, it } from 'vitest';
import { istanbulToday } from './today';
describe('istanbulToday', () => {
    it.each([
        ['2026-11-13T20:59:59Z', '2026-11-13'],
        ['2026-11-13T21:00:00Z', '2026-11-14'],
        ['2026-12-31T21:00:00Z', '2027-01-01'],
        ['2028-02-28T21:30:00Z', '2028-02-29'],
        // Istanbul keeps UTC+3 all year: no summer-time jump
        ['2026-07-01T20:59:59Z', '2026-07-01'],
        ['2026-07-01T21:00:00Z', '2026-07-02'],
    ])('%s is %s in Istanbul', (instant, date) => {
        expect(istanbulToday(new Date(instant))).toBe(date);
        expect(istanbulToday(Date.parse(instant))).toBe(date);
    });
    it('refuses an invalid instant', () => {
        expect(() => istanbulToday(new Date('x'))).toThrow(RangeError);
    });
});
