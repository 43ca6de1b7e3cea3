import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { property } from '../../fuzz/property';
import { canonicalJson } from './canonical';
import { RecordShapeError } from './fields';
import { itemId } from './itemRef';
import { fromRecords } from './read';
import { toRecords } from './write';
// Records as a synced peer or a damaged vault could hold them: the entities and field names
// the reader knows, with values that are right, of the wrong type or out of any range.
const ENTITIES = [
    'sources', 'card_terms', 'statements', 'obligations', 'balance_snapshots', 'rates', 'overdraft_terms',
    'overdraft_charges', 'overdraft_periods', 'owners', 'fx_rates', 'holidays', 'payments', 'labels', 'yerel', 'bilinmeyen',
];
const FIELDS = [
    'type', 'kind', 'source_id', 'target_type', 'target_id', 'as_of', 'amount', 'entered_by', 'rate_monthly_bp',
    'valid_from', 'statement_day', 'due_rule', 'due_value', 'period_start', 'period_end', 'statement_amount',
    'minimum_amount', 'due_date', 'limit', 'parent_card_id', 'tax_profile', 'min_payment_bp', 'inactive', 'balance',
    'charge_frequency', 'charge_day', 'anchor_month', 'charge_date', 'computed_amount', 'charged_amount', 'capitalized',
    'paid_from', 'days', 'principal', 'installment_amount', 'count', 'first_date', 'frequency', 'drawn_on',
    'early_close_fee_bp', 'name', 'end_date', 'billed_count', 'unit', 'open_ended', 'interest_rate', 'counterparty',
    'owner_id', 'rate_try', 'source', 'source_ref', 'date', 'closes_banks', 'position', 'color', 'archived', 'silindi',
    'id', 'reverses', 'paid_on', 'gradient', 'bank_id', '__proto__', 'constructor',
];
const IDS = ['a', 'b', 'debt', itemId({ kind: 'installment', id: 'debt', n: 2 }), '__proto__'];
const WORDS = [
    'card', 'overdraft', 'bank_account', 'loan', 'personal_debt', 'installment', 'recurring', 'cheque', 'note',
    'source', 'obligation', 'custom', 'monthly', 'reversal', 'payment', 'TRY', 'USD', 'user', 'bank', '2026-05-10',
    '2026-13-40', 'var(--sir-kobalt)', 'var(--grad-card-blue)', 'garanti', '',
];
const value = fc.oneof({ weight: 4, arbitrary: fc.constantFrom(...WORDS, ...IDS) }, { weight: 3, arbitrary: fc.integer({ min: -5, max: 40 }) }, { weight: 1, arbitrary: fc.oneof(fc.integer(), fc.maxSafeInteger(), fc.double({ noNaN: true, noDefaultInfinity: true })) }, { weight: 1, arbitrary: fc.constantFrom(true, false, null) }, { weight: 1, arbitrary: fc.jsonValue({ maxDepth: 2 }) });
const data = fc.oneof({ weight: 12, arbitrary: fc.dictionary(fc.constantFrom(...FIELDS), value, { maxKeys: 12 }) }, { weight: 1, arbitrary: fc.jsonValue({ maxDepth: 1 }) });
const text = fc.constantFrom(...WORDS, ...IDS);
const count = fc.oneof(fc.integer({ min: 0, max: 12 }), fc.maxSafeInteger(), fc.double({ noNaN: true, noDefaultInfinity: true }));
const anyRecord = fc.record({ entity: fc.constantFrom(...ENTITIES), id: fc.constantFrom(...IDS), data });
// Shaped like what the app writes, so the reader gets past its type checks.
const payment = fc.constantFrom(...IDS).chain((id) => fc.record({
    entity: fc.constant('payments'),
    id: fc.constant(id),
    data: fc.record({ id: fc.constant(id), target_id: text, target_type: text, paid_on: text, kind: text, amount: fc.option(count), reverses: text }, { requiredKeys: ['id', 'target_id', 'paid_on', 'kind'] }),
}));
const obligation = fc.record({
    entity: fc.constant('obligations'),
    id: fc.constantFrom(...IDS),
    data: fc.record({ kind: fc.constantFrom('loan', 'personal_debt', 'installment', 'recurring'), unit: text, principal: count, count, first_date: text, installment_amount: count, frequency: text }, { requiredKeys: ['kind', 'unit', 'principal'] }),
});
const record = fc.oneof({ weight: 4, arbitrary: anyRecord }, { weight: 1, arbitrary: payment }, { weight: 1, arbitrary: obligation });
// A vault holds one record per entity and id.
const records = fc.uniqueArray(record, { maxLength: 14, selector: (r) => `${r.entity}|${r.id}` });
function read(list) {
    try {
        return fromRecords(list);
    }
    catch (e) {
        if (e instanceof RecordShapeError)
            return null;
        throw e;
    }
}
describe('reading vault records', () => {
    property('any records read or raise RecordShapeError', 4000, fc.property(records, (list) => {
        read(list);
    }));
    property('what was read is written and read again unchanged', 2000, fc.property(records, (list) => {
        const first = read(list);
        if (!first)
            return;
        const again = fromRecords(toRecords(first).map((r) => ({ ...r, data: JSON.parse(canonicalJson(r.data)) })));
        expect(canonicalJson(again)).toBe(canonicalJson(first));
    }));
});
// Found by the properties above: each once threw a TypeError or ran for hours.
describe('damaged records found by fuzzing', () => {
    const debt = { entity: 'obligations', id: 'debt', data: { kind: 'personal_debt', unit: 'TRY', principal: 100, count: 1e12 } };
    const elsewhere = { entity: 'payments', id: 'p', data: { id: 'p', target_id: 'x', paid_on: '2026-01-01', kind: 'payment', amount: 5 } };
    it.each([
        ['data that is not an object', [{ entity: 'sources', id: 'a', data: null }]],
        ['a label background that is not text', [{ entity: 'labels', id: 'a', data: { gradient: 1 } }]],
        ['a payment whose id is not its key', [{ entity: 'payments', id: 'a', data: { ...elsewhere.data, id: 'b' } }]],
        ['a payment without a target', [{ entity: 'payments', id: 'p', data: { ...elsewhere.data, target_id: null } }]],
        ['a debt of a trillion installments', [debt, elsewhere]],
    ])('refuses %s', (_name, list) => {
        expect(() => fromRecords(list)).toThrow(RecordShapeError);
    });
    it('reads an empty owner id as no owner, so a save and a new read give the same data', () => {
        const list = [{ entity: 'sources', id: 'a', data: { type: 'card', owner_id: '' } }];
        const first = fromRecords(list);
        expect(first.portfolio.cards[0].owner_id).toBeUndefined();
        expect(canonicalJson(fromRecords(toRecords(first)))).toBe(canonicalJson(first));
    });
});
