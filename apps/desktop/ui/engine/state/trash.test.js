import { describe, expect, it } from 'vitest';
import { archiveList, archiveRecord, visiblePortfolio } from './archive';
import { sample } from '../../test-support/state.fixture';
import { recordIds } from './records';
import { dependantsOf, emptyTrash, purgeExpired, purgeRecord, restoreRecord, trashList, trashRecord, withoutTrash, } from './trash';
const TODAY = '2026-11-14';
describe('trash', () => {
    it('sends a card with its supplementary card and its installment purchase to the trash', () => {
        const data = sample();
        expect(dependantsOf(data.portfolio, 'k1')).toEqual(['k2', 'taksit']);
        const next = trashRecord(data, 'k1', TODAY);
        expect(next.labels.k1).toEqual({ name: 'Şirket kartı', silindi: TODAY, updated_at: TODAY });
        expect(next.labels.k2).toMatchObject({ silindi: TODAY, silindiIle: 'k1' });
        expect(next.labels.taksit).toMatchObject({ silindi: TODAY, silindiIle: 'k1' });
        expect(recordIds(withoutTrash(next).portfolio)).toEqual(['k3', 'od', 'kr', 'fatura', 'borc']);
        expect(data.labels.k1.silindi).toBeUndefined();
        expect(trashList(next, TODAY)).toEqual([
            { ref: 'k1', ad: 'Şirket kartı', tur: 'Kart', silindi: TODAY, kalanGun: 30, bagli: 2 },
        ]);
    });
    it('restores the record and everything that went with it', () => {
        const trashed = trashRecord(sample(), 'k1', '2026-11-01');
        const back = restoreRecord(trashed, 'k1', TODAY);
        for (const id of ['k1', 'k2', 'taksit']) {
            expect(back.labels[id].silindi).toBeUndefined();
            expect(back.labels[id].silindiIle).toBeUndefined();
            expect(back.labels[id].updated_at).toBe(TODAY);
        }
        expect(recordIds(withoutTrash(back).portfolio)).toEqual(recordIds(sample().portfolio));
    });
    it('leaves a dependant that was already in the trash on its own', () => {
        let data = trashRecord(sample(), 'taksit', '2026-11-01');
        data = trashRecord(data, 'k1', TODAY);
        expect(data.labels.taksit).toMatchObject({ silindi: '2026-11-01' });
        expect(data.labels.taksit.silindiIle).toBeUndefined();
        expect(trashList(data, TODAY).map((r) => [r.ref, r.bagli])).toEqual([
            ['k1', 1],
            ['taksit', 0],
        ]);
    });
    it('names a record without a label by its id', () => {
        const data = sample();
        delete data.labels.kr;
        const next = trashRecord(data, 'kr', TODAY);
        expect(next.labels.kr).toEqual({ name: 'kr', silindi: TODAY, updated_at: TODAY });
    });
    it('purges the record, its dependants and their labels, but no payment', () => {
        const data = trashRecord(sample(), 'k1', TODAY);
        data.portfolio.payments = [
            {
                id: 'p',
                target_type: 'obligation_item',
                target_id: 'x',
                paid_on: TODAY,
                kind: 'other',
                amount: 1,
            },
        ];
        const next = purgeRecord(data, 'k1');
        expect(recordIds(next.portfolio)).toEqual(['k3', 'od', 'kr', 'fatura', 'borc']);
        expect(Object.keys(next.labels).sort()).toEqual(['borc', 'fatura', 'k3', 'kr', 'od']);
        expect(next.portfolio.payments).toHaveLength(1);
    });
    it.each([
        ['2026-10-15', true], // 30 days old
        ['2026-10-01', true],
        ['2026-10-16', false], // 29 days: one day left
    ])('purgeExpired with an entry deleted on %s purges it: %s', (silindi, purged) => {
        const data = trashRecord(sample(), 'k1', silindi);
        const next = purgeExpired(data, TODAY);
        expect(recordIds(next.portfolio).includes('k1')).toBe(!purged);
        expect(recordIds(next.portfolio).includes('k2')).toBe(!purged);
        if (!purged) {
            expect(next).toBe(data);
            expect(trashList(next, TODAY)[0].kalanGun).toBe(1);
        }
    });
    it('lists the trash newest first, then by name, and empties it', () => {
        let data = trashRecord(sample(), 'kr', '2026-11-10');
        data = trashRecord(data, 'od', TODAY);
        data = trashRecord(data, 'borc', TODAY);
        expect(trashList(data, TODAY).map((r) => [r.ad, r.tur, r.kalanGun])).toEqual([
            ['Ayşe', 'Kişiye borç', 30],
            ['KMH', 'Hesap (KMH)', 30],
            ['Kredi', 'Kredi', 26],
        ]);
        const empty = emptyTrash(data);
        expect(trashList(empty, TODAY)).toEqual([]);
        expect(recordIds(empty.portfolio)).toEqual(['k1', 'k2', 'k3', 'taksit', 'fatura']);
    });
    it('restores an owner deleted with its records and removes it once they are purged', () => {
        let data = sample();
        data.portfolio.owners[1] = { ...data.portfolio.owners[1], archived: true, silindi: TODAY };
        data = trashRecord(data, 'k1', TODAY);
        const back = restoreRecord(data, 'k1', TODAY);
        expect(back.portfolio.owners[1]).toEqual({ id: 'firma', name: 'Firma', color: '#4c7dff' });
        const purged = purgeRecord(data, 'k1');
        expect(purged.portfolio.owners.map((o) => o.id)).toEqual(['kisisel']);
    });
});
describe('archive', () => {
    it('hides archived records and what hangs on archived cards and accounts', () => {
        let data = archiveRecord(sample(), 'k1', true, TODAY);
        data = archiveRecord(data, 'od', true, '2026-11-01');
        data.portfolio.obligations.push({
            ...data.portfolio.obligations[1],
            id: 'kmhden',
            source_id: 'od',
        });
        expect(recordIds(visiblePortfolio(data))).toEqual(['k3', 'kr', 'fatura', 'borc']);
        expect(archiveList(data)).toEqual([
            { ref: 'k1', ad: 'Şirket kartı', tur: 'Kart', tarih: TODAY },
            { ref: 'od', ad: 'KMH', tur: 'Hesap (KMH)', tarih: '2026-11-01' },
        ]);
        const back = archiveRecord(data, 'k1', false, TODAY);
        expect(recordIds(visiblePortfolio(back))).toContain('k2');
    });
    it('leaves trashed and missing records out of the archive list, undated ones last', () => {
        const data = sample();
        data.labels.k3 = { name: 'Bonus', archived: true };
        data.labels.kr = { name: 'Kredi', archived: true, updated_at: '2026-01-01' };
        data.labels.borc = { name: 'Ayşe', archived: true, silindi: TODAY };
        data.labels.gone = { name: 'Yok', archived: true };
        expect(archiveList(data).map((r) => r.ref)).toEqual(['kr', 'k3']);
    });
});
