import { describe, expect, it } from 'vitest';
import {
  ITEM_NAMESPACE,
  itemRef,
  makeContext,
  trashRecord,
  uuidV5,
  type AppData,
  type ItemKey,
  type Payment,
} from '../engine';
import { recordsByOwner } from './owners';

const ctx = makeContext('2026-11-14');
// Ids made without the engine's memo, as after a restart: the owner is found by search.
const target = (key: ItemKey) => uuidV5(itemRef(key), ITEM_NAMESPACE);
const pay = (id: string, target_id: string): Payment => ({
  id,
  target_type: 'obligation_item',
  target_id,
  paid_on: '2026-11-14',
  kind: 'full',
  amount: 100,
});

const U = '11111111-1111-4111-8111-111111111111';
const MINE = '22222222-2222-4222-8222-222222222222';

const data: AppData = trashRecord(
  {
    portfolio: {
      owners: [
        { id: MINE, name: 'Kişisel', color: null },
        { id: U, name: 'Atlas', color: null },
      ],
      loans: [
        {
          owner_id: U,
          id: 'kredi',
          principal: 1,
          installment_amount: 1,
          count: 36,
          first_date: '2026-01-10',
          frequency: 'monthly',
          tax_profile: 'individual',
          rates: [],
          balance_snapshots: [],
          early_close_fee_bp: null,
          drawn_on: null,
        },
      ],
      obligations: [
        {
          owner_id: U,
          id: 'kira',
          kind: 'recurring',
          source_id: null,
          amount: 1,
          first_date: '2020-01-05',
          frequency: 'monthly',
          count: null,
        },
        {
          owner_id: U,
          id: 'cek',
          kind: 'cheque',
          source_id: null,
          amount: 1,
          first_date: '2026-11-20',
          frequency: 'monthly',
          count: 1,
        },
      ],
      cards: [
        {
          owner_id: U,
          account: {
            source_id: 'kart',
            limit: null,
            parent_card_id: null,
            terms: [{ statement_day: 5, due_rule: null, due_value: null, valid_from: null }],
            statements: [],
          },
        },
      ],
      payments: [
        pay('ileri', target({ kind: 'installment', id: 'kredi', n: 30 })),
        pay('gecikmis', target({ kind: 'recurring', id: 'kira', date: '2021-03-05' })),
        pay('eski-ekstre', target({ kind: 'card', source_id: 'kart', month: '2019-06' })),
        pay('cope-giden', target({ kind: 'installment', id: 'cek', n: 1 })),
        pay('yok', target({ kind: 'installment', id: 'silinmis', n: 1 })),
      ],
    },
    labels: {},
  },
  'cek',
  '2026-11-14',
);

describe('recordsByOwner', () => {
  it('files each payment under the owner of what it pays, however far from its date', () => {
    const unresolved = new Set<string>();
    const groups = recordsByOwner(data, ctx, MINE, unresolved);
    const ids = (owner: string) =>
      groups
        .get(owner)!
        .filter((r) => r.entity === 'payments')
        .map((r) => r.id)
        .sort();
    expect(ids(U)).toEqual(['cope-giden', 'eski-ekstre', 'gecikmis', 'ileri']);
    expect(ids(MINE)).toEqual(['yok']);
    expect([...unresolved].filter((k) => k.startsWith('payments|'))).toEqual(['payments|yok']);
  });
});
