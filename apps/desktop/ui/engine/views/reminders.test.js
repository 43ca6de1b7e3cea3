import { describe, expect, it } from 'vitest';
import { itemId } from '../model';
import { makeContext } from '../rules';
import { data, obligation } from '../../test-support/views.fixture';
import { dueReminders, shownToday } from './reminders';
import { todayModel } from './today';
// Monday 2026-11-16, so that tomorrow is a business day and nothing shifts.
const ctx = makeContext('2026-11-16');
const portfolio = {
    obligations: [
        obligation('elektrik', { name: 'Elektrik', first_date: '2026-11-17', amount: 84_050 }),
        obligation('kira', { name: 'Kira', first_date: '2026-11-16', amount: 2_000_000 }),
        obligation('su', { name: 'Su', first_date: '2026-11-16', amount: 30_000 }),
        obligation('senet', {
            name: 'Senet',
            kind: 'note',
            count: 1,
            first_date: '2026-11-10',
            amount: 120_000,
        }),
        obligation('aidat', { name: 'Aidat', first_date: '2026-11-20' }),
    ],
    payments: [
        {
            id: 'p1',
            target_type: 'obligation_item',
            target_id: itemId({ kind: 'recurring', id: 'kira', date: '2026-11-16' }),
            paid_on: '2026-11-15',
            kind: 'full',
            amount: 2_000_000,
        },
    ],
};
describe('dueReminders', () => {
    it('reminds of overdue, today and tomorrow items, not paid or later ones', () => {
        const got = dueReminders(todayModel(data(portfolio), ctx));
        expect(got.map((r) => [r.when, r.ref, r.title])).toEqual([
            ['overdue', 'senet', 'Gecikmiş ödeme: Senet'],
            ['today', 'su', 'Bugün son ödeme: Su'],
            ['tomorrow', 'elektrik', 'Yarın son ödeme: Elektrik'],
        ]);
        const [senet, , elektrik] = got;
        expect(senet.body).toMatch(/^.+ · ₺1\.200 · son gün 10 Kas$/);
        expect(elektrik.body).toMatch(/ · ₺840,50$/);
        expect(elektrik.key).toBe('recurring|elektrik|2026-11-17');
        expect(new Set(got.map((r) => r.key)).size).toBe(got.length);
    });
    it('marks estimates and names a missing amount', () => {
        const model = todayModel(data({
            obligations: [
                obligation('gaz', { name: 'Doğalgaz', first_date: '2026-11-17', amount: null }),
            ],
        }), ctx);
        expect(dueReminders(model).map((r) => r.body.split(' · ')[1])).toEqual(['Tutar eksik']);
        const varying = todayModel(data({ obligations: [obligation('gaz', { first_date: '2026-11-17' })] }, { gaz: { name: 'Doğalgaz', degisken: true } }), ctx);
        expect(dueReminders(varying)[0].body).toMatch(/₺500 \(yaklaşık\)$/);
    });
});
describe('shownToday', () => {
    it.each([
        [{ gun: '2026-11-16', ogeler: ['a', 7, 'b'] }, ['a', 'b']],
        [{ gun: '2026-11-15', ogeler: ['a'] }, []],
        [{ gun: '2026-11-16', ogeler: 'a' }, []],
        [null, []],
        ['x', []],
    ])('%j → %j', (stored, expected) => {
        expect(shownToday(stored, '2026-11-16')).toEqual(expected);
    });
});
