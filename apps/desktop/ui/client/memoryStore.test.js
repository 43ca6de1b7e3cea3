import { describe, expect, it } from 'vitest';
import { fromRecords, toRecords } from '../engine/model';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { createMemoryStore } from './memoryStore';
describe('memory store', () => {
    it('loads what it was given, keeps saves in memory and hands out copies', async () => {
        const store = createMemoryStore(demoData());
        expect(store.kind).toBe('memory');
        const first = await store.load();
        expect(first).toEqual(demoData());
        first.labels.is.name = 'değişti';
        expect((await store.load()).labels.is.name).toBe('İş Kartı');
        await store.save({ portfolio: {}, labels: { x: { name: 'X' } } });
        expect(await store.load()).toEqual({ portfolio: {}, labels: { x: { name: 'X' } } });
    });
    it('keeps local values as deep copies', async () => {
        const { yerel } = createMemoryStore(demoData());
        expect(await yerel.oku('k')).toBeNull();
        const value = { a: [1] };
        await yerel.yaz('k', value);
        value.a.push(2);
        const read = (await yerel.oku('k'));
        expect(read).toEqual({ a: [1] });
        read.a.push(3);
        expect(await yerel.oku('k')).toEqual({ a: [1] });
        await yerel.yaz('k', undefined);
        expect(await yerel.oku('k')).toBeNull();
    });
});
describe('demonstration portfolio', () => {
    const data = demoData();
    const p = data.portfolio;
    it('holds the preview records', () => {
        expect(DEMO_TODAY).toBe('2026-11-14');
        expect(p.owners?.map((o) => o.id)).toEqual(['kisisel', 'ornek-ltd']);
        expect(p.cards?.map((c) => c.account.source_id)).toEqual(['is', 'sahsi', 'bonus']);
        expect(p.obligations).toHaveLength(9);
        expect(p.personal_debts?.map((d) => d.debt.id)).toEqual(['ahmet', 'ayse', 'dolar', 'altin']);
        expect(p.fx_rates?.map((r) => [r.unit, r.rate_try])).toEqual([
            ['USD', 4150],
            ['XAU_G', 321540],
        ]);
        expect(Object.keys(data.labels)).toHaveLength(18);
    });
    it('pays the last 12 electricity and 13 water bills before today on their business-day due dates', () => {
        const bills = p.payments ?? [];
        expect(bills).toHaveLength(25);
        const elektrik = bills.filter((b) => b.id.startsWith('ornek-elektrik-'));
        const su = bills.filter((b) => b.id.startsWith('ornek-su-'));
        expect(elektrik.map((b) => b.id)).toEqual(Array.from({ length: 12 }, (_, i) => `ornek-elektrik-${i}`));
        expect(su).toHaveLength(13);
        expect(elektrik[0]).toMatchObject({ paid_on: '2025-11-18', amount: 160_000, kind: 'other' });
        // 2026-01-18 was a Sunday: paid on Monday.
        expect(elektrik[2]).toMatchObject({ paid_on: '2026-01-19', amount: 224_000 });
        expect(elektrik[11]).toMatchObject({ paid_on: '2026-10-19', amount: 154_000 });
        expect(su[12]).toMatchObject({ paid_on: '2026-11-09', amount: 121_000 });
        expect(new Set(bills.map((b) => b.target_id)).size).toBe(25);
    });
    it('survives the trip through vault records', () => {
        const back = fromRecords(toRecords(data));
        expect(back.labels).toEqual(data.labels);
        expect(back.portfolio.cards?.map((c) => c.account.source_id).sort()).toEqual([
            'bonus',
            'is',
            'sahsi',
        ]);
        expect(back.portfolio.obligations).toHaveLength(9);
    });
});
