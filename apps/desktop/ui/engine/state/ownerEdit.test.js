import { describe, expect, it } from 'vitest';
import { DEFAULT_OWNER } from './owners';
import { deleteOwner, editOwner, ownerRecords } from './ownerEdit';
import { sample } from '../../test-support/state.fixture';
import { restoreRecord, trashList } from './trash';
const TODAY = '2026-11-14';
describe('owner editing', () => {
    it('renames the default owner by storing it first', () => {
        const data = { portfolio: {}, labels: {} };
        expect(editOwner(data, 'kisisel', '  Ev ', '#e0457f').portfolio.owners).toEqual([
            { ...DEFAULT_OWNER, name: 'Ev', color: '#e0457f' },
        ]);
    });
    it('counts records by owner, implicit ones under the first owner and trashed ones left out', () => {
        const data = sample();
        expect(ownerRecords(data, 'firma').sort()).toEqual(['k1', 'k2', 'taksit']);
        expect(ownerRecords(data, 'kisisel').sort()).toEqual(['borc', 'fatura', 'k3', 'kr', 'od']);
        data.labels.k3 = { ...data.labels.k3, silindi: TODAY };
        expect(ownerRecords(data, 'kisisel')).not.toContain('k3');
    });
    it('refuses to delete the only owner and to move records onto the owner itself', () => {
        const one = { portfolio: { owners: [DEFAULT_OWNER] }, labels: {} };
        expect(deleteOwner(one, 'kisisel', { kind: 'cop' }, TODAY)).toBe(one);
        const data = sample();
        expect(deleteOwner(data, 'firma', { kind: 'tasi', to: 'firma' }, TODAY)).toBe(data);
        expect(deleteOwner(data, 'firma', { kind: 'tasi', to: 'yok' }, TODAY)).toBe(data);
    });
    it('moves the records to another owner; implicit records of the first owner become explicit', () => {
        const next = deleteOwner(sample(), 'kisisel', { kind: 'tasi', to: 'firma' }, TODAY);
        expect(next.portfolio.owners.map((o) => o.id)).toEqual(['firma']);
        expect(ownerRecords(next, 'firma').sort()).toEqual(['borc', 'fatura', 'k1', 'k2', 'k3', 'kr', 'od', 'taksit']);
    });
    it('sends the owner and its records to the trash; restoring one brings the owner back', () => {
        const next = deleteOwner(sample(), 'firma', { kind: 'cop' }, TODAY);
        expect(next.portfolio.owners.find((o) => o.id === 'firma')).toMatchObject({ archived: true, silindi: TODAY });
        expect(trashList(next, TODAY)).toEqual([
            { ref: 'k1', ad: 'Şirket kartı', tur: 'Kart', silindi: TODAY, kalanGun: 30, bagli: 2 },
        ]);
        const back = restoreRecord(next, 'k1', TODAY);
        expect(back.portfolio.owners.find((o) => o.id === 'firma')).toEqual({ id: 'firma', name: 'Firma', color: '#4c7dff' });
        expect(back.labels.k2.silindi).toBeUndefined();
    });
    it('removes an owner without records at once', () => {
        const data = sample();
        const added = { ...data, portfolio: { ...data.portfolio, owners: [...data.portfolio.owners, { id: 'bos', name: 'Boş', color: null }] } };
        expect(deleteOwner(added, 'bos', { kind: 'cop' }, TODAY).portfolio.owners.map((o) => o.id)).toEqual(['kisisel', 'firma']);
    });
});
