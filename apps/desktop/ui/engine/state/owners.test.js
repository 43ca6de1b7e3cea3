import { describe, expect, it } from 'vitest';
import { sample } from '../../test-support/state.fixture';
import { activeOwners, addOwner, assignOwner, filterByOwner, moveOwner, ownerIdOrDefault, ownerName, ownerOf, ownerSortKey, withOwners, } from './owners';
import { recordIds } from './records';
describe('ownership', () => {
    const p = sample().portfolio;
    it.each([
        ['k1', 'firma'], // its own
        ['k2', 'firma'], // supplementary: follows its main card
        ['k3', 'kisisel'], // none: the first stored owner
        ['taksit', 'firma'], // paid by card: the card's owner
        ['fatura', 'kisisel'],
        ['kr', 'kisisel'],
        ['od', 'kisisel'],
        ['borc', 'kisisel'],
        ['yok', undefined], // unknown record
    ])('ownerOf(%s) is %s', (id, owner) => {
        expect(ownerOf(p, id)).toBe(owner);
    });
    it('follows main cards once, also through a loop', () => {
        const loop = {
            ...p,
            cards: [
                { account: { ...p.cards[0].account, source_id: 'a', parent_card_id: 'b' } },
                { account: { ...p.cards[0].account, source_id: 'b', parent_card_id: 'a' } },
            ],
        };
        expect(ownerOf(loop, 'a')).toBe('kisisel');
    });
    it('falls back to the default owner without stored owners', () => {
        const bare = { ...p, owners: undefined };
        expect(ownerOf(bare, 'k3')).toBeUndefined();
        expect(ownerIdOrDefault(bare, 'k3')).toBe('kisisel');
        expect(ownerName(bare, 'k3')).toBe('Kişisel');
        expect(ownerName(p, 'k2')).toBe('Firma');
        expect(activeOwners(bare)).toEqual([{ id: 'kisisel', name: 'Kişisel', color: '#19b5a8' }]);
        expect(withOwners(bare).owners).toHaveLength(1);
        // Records without an owner (all but the company card and what follows it) stay in view.
        expect(recordIds(filterByOwner(bare, 'kisisel'))).toEqual(['k3', 'od', 'kr', 'fatura', 'borc']);
    });
    it('filters records by owner and keeps everything else', () => {
        const firma = filterByOwner({ ...p, fx_rates: [] }, 'firma');
        expect(recordIds(firma)).toEqual(['k1', 'k2', 'taksit']);
        expect(firma.owners).toBe(p.owners);
        expect(firma.fx_rates).toEqual([]);
    });
    it('leaves archived owners out of the active list and sorts names by position', () => {
        const q = {
            ...p,
            owners: [...p.owners, { id: 'eski', name: 'Eski', color: null, archived: true }],
        };
        expect(activeOwners(q).map((o) => o.id)).toEqual(['kisisel', 'firma']);
        const key = ownerSortKey(q);
        expect(['Yabancı', 'Firma', 'Kişisel', 'Eski'].map(key)).toEqual([2, 1, 0, 2]);
    });
});
describe('owner changes', () => {
    it('adds an owner after the default one when none is stored', () => {
        const data = { ...sample(), portfolio: { ...sample().portfolio, owners: undefined } };
        const next = addOwner(data, { id: 'yeni', name: 'Yeni', color: '#e0457f' });
        expect(next.portfolio.owners.map((o) => o.id)).toEqual(['kisisel', 'yeni']);
        expect(data.portfolio.owners).toBeUndefined();
    });
    it('moves an owner among active owners and pins implicit owners first', () => {
        const data = sample();
        const next = moveOwner(data, 'firma', -1);
        expect(next.portfolio.owners.map((o) => o.id)).toEqual(['firma', 'kisisel']);
        // Records that had no owner keep the one they had before the move.
        for (const id of ['k3', 'fatura', 'kr', 'borc', 'od'])
            expect(ownerOf(next.portfolio, id)).toBe('kisisel');
        // Those that follow a card still follow it.
        expect(next.portfolio.cards[1].owner_id).toBeUndefined();
        expect(next.portfolio.obligations[0].owner_id).toBeUndefined();
        expect(moveOwner(data, 'firma', 1)).toBe(data);
        expect(moveOwner(data, 'kisisel', -1)).toBe(data);
    });
    it('skips archived owners when moving', () => {
        const data = sample();
        data.portfolio.owners.splice(1, 0, {
            id: 'arsiv',
            name: 'Arşiv',
            color: null,
            archived: true,
        });
        const next = moveOwner(data, 'firma', -1);
        expect(next.portfolio.owners.map((o) => o.id)).toEqual(['firma', 'arsiv', 'kisisel']);
    });
    it('assigns an owner to one record', () => {
        const data = sample();
        const next = assignOwner(data, 'kr', 'firma');
        expect(ownerOf(next.portfolio, 'kr')).toBe('firma');
        expect(data.portfolio.loans[0].owner_id).toBeUndefined();
        expect(assignOwner(data, 'yok', 'firma')).toBe(data);
    });
});
