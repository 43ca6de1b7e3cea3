import { describe, expect, it } from 'vitest';
import { ITEM_NAMESPACE, itemId, itemRef, parseItemRef, targetTypeOf, uuidV5 } from './itemRef';
describe('uuidV5', () => {
    it('matches the published DNS-namespace vector', () => {
        expect(uuidV5('www.example.com', '6ba7b810-9dad-11d1-80b4-00c04fd430c8')).toBe('2ed6657d-e927-568b-95e1-2665a8aea6a2');
    });
    it('ignores hyphens and case in the namespace and refuses anything but 32 hex digits', () => {
        expect(uuidV5('x', ITEM_NAMESPACE.toUpperCase().replace(/-/g, ''))).toBe(uuidV5('x', ITEM_NAMESPACE));
        for (const bad of [
            '',
            '6b2f8c1e-4d3a-5e9f-8a17-2c5d9e0b4f6',
            '6b2f8c1e-4d3a-5e9f-8a17-2c5d9e0b4f6z',
        ])
            expect(() => uuidV5('x', bad)).toThrow(`geçersiz UUID: ${bad}`);
    });
});
describe('item references and ids', () => {
    // Stored payments point at these ids: they must never change.
    const cases = [
        [
            { kind: 'card', source_id: 'c1', month: '2026-05' },
            'card|c1|2026-05',
            'a3b9ed2a-4599-51d8-a289-757c9d0725a0',
            'statement',
        ],
        [
            { kind: 'installment', id: 'loan-1', n: 3 },
            'installment|loan-1|3',
            '69e47e91-c4a8-578f-a0cc-efe6ccd80c21',
            'obligation_item',
        ],
        [
            { kind: 'recurring', id: 'bill-1', date: '2026-05-30' },
            'recurring|bill-1|2026-05-30',
            'b46d4a85-9bc2-5194-8eec-fd8a51de7ba6',
            'obligation_item',
        ],
        [
            { kind: 'overdraft', source_id: 'kmh-1', date: '2026-06-01' },
            'overdraft|kmh-1|2026-06-01',
            '4bedb5ac-7dc4-5e2c-a6bd-9631bc870e2b',
            'overdraft',
        ],
        [
            { kind: 'installment', id: 'Borç-ş', n: 1 },
            'installment|Borç-ş|1',
            'd9855d96-079b-5c48-a9c8-8bf0cba186c7',
            'obligation_item',
        ],
    ];
    it.each(cases)('%o', (key, ref, id, target) => {
        expect(itemRef(key)).toBe(ref);
        expect(itemId(key)).toBe(id);
        expect(targetTypeOf(key)).toBe(target);
        expect(parseItemRef(ref)).toEqual(key);
    });
    it('gives the same ids when asked again, also after many other items', () => {
        const again = () => cases.map(([key]) => itemId(key));
        expect(again()).toEqual(cases.map(([, , id]) => id));
        for (let n = 1; n <= 20_000; n++)
            itemId({ kind: 'installment', id: 'x', n });
        expect(again()).toEqual(cases.map(([, , id]) => id));
        expect(itemId({ kind: 'installment', id: 'x', n: 7 })).toBe(uuidV5('installment|x|7', ITEM_NAMESPACE));
    });
    it('refuses installment numbers below 1', () => {
        for (const n of [0, -1, 1.5])
            expect(() => itemRef({ kind: 'installment', id: 'l', n })).toThrow("taksit sırası 1'den başlar");
    });
    it.each([
        'card|c1',
        'card|c1|2026-05|x',
        'card||2026-05',
        'card|c1|2026-13',
        'card|c1|2026-05-01',
        'installment|l|x1',
        'installment|l|0',
        'installment|l|-1',
        'recurring|b|2026-02-29',
        'overdraft|k|2026-06',
        'loan|l|1',
        '',
    ])('refuses %j', (ref) => {
        expect(() => parseItemRef(ref)).toThrow(`geçersiz kalem girdisi: ${ref}`);
    });
});
