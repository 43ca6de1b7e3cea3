import { describe, expect, it } from 'vitest';
import { makeContext } from '../rules';
import { duePreview, duePreviewText } from './duePreview';
const ctx = makeContext('2026-11-14');
describe('duePreview', () => {
    it.each([
        // A due date already behind today moves on to the next period.
        [27, 'fixed_day', 1, 'Sıradaki: 1 Aralık Salı'],
        [11, 'fixed_day', 21, 'Bu ay: 21 Kasım Cumartesi → 23 Kasım Pazartesi (hafta sonu kaydırıldı)'],
        [5, 'offset_days', 10, 'Bu ay: 15 Kasım Pazar → 16 Kasım Pazartesi (hafta sonu kaydırıldı)'],
        [13, 'offset_days', 10, 'Bu ay: 23 Kasım Pazartesi'],
        [28, 'offset_days', 10, 'Sıradaki: 8 Aralık Salı'],
    ])('day %i, %s %i → %s', (day, rule, value, text) => {
        const p = duePreview(day, rule, value, ctx);
        expect(p && duePreviewText(p)).toBe(text);
    });
    it('names a holiday as the reason when the candidate is a weekday', () => {
        // 29 October is Republic Day, a Thursday in 2026.
        const p = duePreview(19, 'offset_days', 10, makeContext('2026-10-20'));
        expect(p.candidate).toBe('2026-10-29');
        expect(duePreviewText(p)).toContain('(tatil nedeniyle kaydırıldı)');
    });
    it('gives nothing for days the rule cannot hold', () => {
        expect(duePreview(32, 'offset_days', 10, ctx)).toBeNull();
        expect(duePreview(10, 'fixed_day', 0, ctx)).toBeNull();
    });
});
