import { describe, expect, it } from 'vitest';
import { canonicalJson } from './canonical';
import { diffRecords } from './diff';
import { checkWritable, sameCanonical } from './sameCanonical';
describe('canonicalJson', () => {
    it.each([
        [{ b: 1, a: [3, { d: null, c: 'x' }] }, '{"a":[3,{"c":"x","d":null}],"b":1}'],
        [{ a: undefined, b: [undefined, 1] }, '{"b":[null,1]}'],
        // eslint-disable-next-line no-sparse-arrays
        [[, 1, ,], '[null,1,null]'],
        // code-unit order: upper case before lower case, "Z" before "a", "é" after "z"
        [{ z: 1, é: 2, Z: 3, a: 4, a1: 5 }, '{"Z":3,"a":4,"a1":5,"z":1,"é":2}'],
        [{ t: 'çık "x"\n' }, '{"t":"çık \\"x\\"\\n"}'],
        [[], '[]'],
        [{}, '{}'],
        [null, 'null'],
        [true, 'true'],
        [-12.5, '-12.5'],
    ])('%j', (value, text) => {
        expect(canonicalJson(value)).toBe(text);
    });
});
describe('diffRecords', () => {
    const rec = (entity, id, data) => ({
        entity,
        id,
        data,
    });
    const known = [
        rec('labels', 'c1', { name: 'Kart', bank_id: 'garanti' }),
        rec('statements', 's1', { source_id: 'c1', statement_amount: 100 }),
        rec('payments', 'p1', { id: 'p1', amount: 5 }),
        rec('yerel', 'oturum', { x: 1 }),
        rec('sources', 'b1', { type: 'bank_account' }),
        rec('holidays', 'resmi|2026-01-01', { kind: 'official' }),
        rec('future_entity', 'f1', {}),
    ];
    it('writes nothing for the same data in another key order', () => {
        const now = [
            rec('labels', 'c1', { bank_id: 'garanti', name: 'Kart', extra: undefined }),
            rec('statements', 's1', { statement_amount: 100, source_id: 'c1' }),
            rec('payments', 'p1', { amount: 5, id: 'p1' }),
        ];
        expect(diffRecords(known, now)).toEqual({ upserts: [], deletes: [] });
    });
    it('upserts new and changed records and deletes vanished ones, never payments or unmapped records', () => {
        const now = [
            rec('labels', 'c1', { name: 'Yeni ad', bank_id: 'garanti' }),
            rec('labels', 'c2', { name: 'İkinci' }),
            rec('payments', 'p1', { id: 'p1', amount: 6 }),
            rec('payments', 'p2', { id: 'p2', amount: 7 }),
        ];
        const diff = diffRecords(known, now);
        expect(diff.upserts.map((r) => `${r.entity}/${r.id}`)).toEqual([
            'labels/c1',
            'labels/c2',
            'payments/p2',
        ]);
        expect(diff.deletes).toEqual([{ entity: 'statements', id: 's1' }]);
    });
    it('sends one upsert per key when a record is produced twice', () => {
        const now = [
            rec('payments', 'p9', { id: 'p9', amount: 1 }),
            rec('payments', 'p9', { id: 'p9', amount: 1 }),
        ];
        expect(diffRecords([], now).upserts).toHaveLength(1);
    });
});
describe('sameCanonical', () => {
    // Each pair is compared both ways and must agree with comparing the written texts.
    const pairs = [
        [{ a: 1, b: [1, 2] }, { b: [1, 2], a: 1 }],
        [{ a: 1 }, { a: 1, b: undefined }],
        [{ a: 1 }, { a: 1, b: null }],
        [{ a: null }, { b: null }],
        [[undefined], [null]],
        [[1, 2], [1, 2, 3]],
        [[], {}],
        [0, -0],
        [NaN, null],
        [Infinity, null],
        ['1', 1],
        [true, 'true'],
        [{ a: { b: { c: 'x' } } }, { a: { b: { c: 'y' } } }],
        [{ a: [{ b: 1 }] }, { a: [{ b: 1, c: 2 }] }],
        [{ a: 1 }, Object.assign(Object.create({ b: 2 }), { a: 1 })],
        [{ b: 2 }, Object.create({ b: 2 })],
    ];
    it.each(pairs)('%j and %j', (x, y) => {
        expect(sameCanonical(x, y)).toBe(canonicalJson(x) === canonicalJson(y));
        expect(sameCanonical(y, x)).toBe(canonicalJson(y) === canonicalJson(x));
    });
    it('fails on data the writer refuses, also when it is the changed side', () => {
        expect(() => checkWritable({ a: [1, 2n] })).toThrow(TypeError);
        const known = [{ entity: 'labels', id: 'c1', data: { name: 'Kart' } }];
        const now = [{ entity: 'labels', id: 'c1', data: { name: 'Yeni', n: 1n } }];
        expect(() => diffRecords(known, now)).toThrow(TypeError);
        expect(() => diffRecords(now, known)).toThrow(TypeError);
    });
});
