import { describe, expect, it } from 'vitest';
import type { JsonObject } from '../engine';
import { belongsTo, openRow } from './intake';
import { newUnitKey } from './keys';
import { encryptRecord } from './records';

const rec = (entity: string, id: string, data: JsonObject = {}) => ({ entity, id, data });
// Held locally: card "k" in unit V, its label, and obligation "o" in V.
const where = new Map([
  ['sources|k', 'V|sources|k'],
  ['labels|k', 'V|labels|k'],
  ['obligations|o', 'V|obligations|o'],
]);

describe('a pulled record belongs to its unit', () => {
  it.each([
    ['its own owner record', rec('owners', 'U'), true],
    ['another unit’s owner record', rec('owners', 'V'), false],
    ['a card naming another owner', rec('sources', 'k2', { owner_id: 'V' }), false],
    ['a record held under another unit', rec('sources', 'k', { owner_id: 'U' }), false],
    ['a label of another unit’s card', rec('labels', 'k'), false],
    ['a statement of another unit’s card', rec('statements', 's', { source_id: 'k' }), false],
    ['a snapshot of another unit’s loan', rec('balance_snapshots', 'o|snap|2026-01-01', { target_id: 'o' }), false],
    ['a supplementary card of another unit’s card', rec('sources', 'k3', { owner_id: 'U', parent_card_id: 'k' }), false],
    ['a purchase without an owner on another unit’s card', rec('obligations', 'p', { source_id: 'k' }), false],
    ['a purchase of its own owner paid with another unit’s card', rec('obligations', 'p', { owner_id: 'U', source_id: 'k' }), true],
    ['a statement of a card of its own', rec('statements', 's', { source_id: 'k9' }), true],
    ['a payment', rec('payments', 'x', { target_id: 't' }), true],
  ])('%s', (_name, r, expected) => {
    expect(belongsTo(r, 'U', where)).toBe(expected);
    // The same rows pulled from V itself are at home.
    if (r.entity !== 'owners' && !('owner_id' in r.data)) expect(belongsTo(r, 'V', where)).toBe(true);
  });
});

describe('opening a pulled row', () => {
  it('takes a live object or a deletion, and refuses anything else', async () => {
    const key = newUnitKey();
    const row = async (data: unknown, silindi: boolean) => ({
      varlik: 'sources',
      id: 'k',
      sifreli: await encryptRecord(key, 'U', 'sources', 'k', data, 4),
      silindi,
      surum: 1,
    });
    expect(await openRow(key, 'U', await row({ a: 1 }, false))).toEqual({ data: { a: 1 }, revizyon: 4 });
    expect(await openRow(key, 'U', await row(null, true))).toEqual({ data: null, revizyon: 4 });
    expect(await openRow(key, 'U', { ...(await row(null, true)), sifreli: '-' })).toEqual({ data: null, revizyon: 0 });
    for (const bad of [await row(null, false), await row({ a: 1 }, true), await row([1], false)])
      expect(await openRow(key, 'U', bad)).toBeNull();
    expect(await openRow(key, 'V', await row({ a: 1 }, false))).toBeNull();
    expect(await openRow(key, 'U', { ...(await row({}, false)), sifreli: 'v1.AAAA.BBBB' })).toBeNull();
  });
});
