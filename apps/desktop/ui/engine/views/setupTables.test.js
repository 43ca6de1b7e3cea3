import { describe, expect, it } from 'vitest';
import { makeContext } from '../rules';
import { bulkCardSubmit, bulkStatementRows, bulkStatementSubmit, emptyCardRow, withStatementDate, } from './setupTables';
const TODAY = '2026-11-14';
const ids = () => {
    let n = 0;
    return () => `id${++n}`;
};
const row = (fields) => ({ ...emptyCardRow('kisisel'), ...fields });
describe('bulk card table', () => {
    it.each([
        [{ ad: 'Bonus' }, 'Banka seç'],
        [{ banka: 'yok', kesim: '11', sonOdeme: '21' }, 'Banka seç'],
        [{ banka: 'garanti', kesim: '11', sonOdeme: '35' }, 'Son ödeme günü: 1 ile 31 arasında bir gün yaz'],
        [{ banka: 'garanti', sonOdeme: '21' }, 'Kesim günü: Bunu doldurman gerekiyor'],
        [{ banka: 'garanti', kesim: '11', sonOdeme: '21', limit: 'çok' }, 'Limit: Tutar okunamadı; örnek: 1.250,50'],
        [{ banka: 'garanti', kesim: '11', sonOdeme: '21', son4: '4111 1111 1111 1111' }, 'Son 4 hane: Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz'],
        [{ banka: 'garanti', kesim: '11', sonOdeme: '21', son4: '12' }, 'Son 4 hane: Yalnız 4 rakam yaz'],
    ])('a row %o gives only its first error', (fields, message) => {
        const r = bulkCardSubmit([row({}), row(fields), row({})], ids(), TODAY);
        expect(r).toEqual({ ok: false, errors: [{ row: 1, message }] });
    });
    it('saves nothing while any row is wrong, then one card per counted row named after the bank', () => {
        const good = row({ banka: 'yapikredi', kesim: '27', sonOdeme: '1', limit: '100.000', son4: '1234' });
        expect(bulkCardSubmit([good, row({ ad: 'x' })], ids(), TODAY).ok).toBe(false);
        const r = bulkCardSubmit([good, row({}), row({ banka: 'turkiyefinans', ad: ' ', kesim: '5', sonOdeme: '15', sahip: 'firma' })], ids(), TODAY);
        if (!r.ok)
            throw new Error('refused');
        expect(r.count).toBe(2);
        const data = r.change({ portfolio: {}, labels: {} });
        expect(data.portfolio.cards.map((c) => [c.owner_id, c.account.limit, c.account.terms[0]])).toEqual([
            ['kisisel', 10_000_000, { statement_day: 27, due_rule: 'fixed_day', due_value: 1, valid_from: null }],
            ['firma', null, { statement_day: 5, due_rule: 'fixed_day', due_value: 15, valid_from: null }],
        ]);
        expect(data.labels.id1).toMatchObject({ name: 'Yapı Kredi', bank_id: 'yapikredi', last4: '1234' });
        expect(data.labels.id2).toMatchObject({ name: 'T. Finans', bank_id: 'turkiyefinans' });
        expect(data.labels.id2.gradient).toBeTruthy();
    });
});
describe('bulk statement table', () => {
    const ctx = makeContext(TODAY);
    it('proposes the last cut and its due date, skips empty rows and refuses a due date before the cut', () => {
        const sub = bulkCardSubmit(['garanti', 'akbank', 'isbank'].map((banka) => row({ banka, kesim: '5', sonOdeme: '15' })), ids(), TODAY);
        if (!sub.ok)
            throw new Error('refused');
        const data = sub.change({ portfolio: {}, labels: {} });
        const rows = bulkStatementRows(data, ctx);
        expect(rows.map((r) => [r.model.name, r.kesim, r.sonOdeme])).toEqual([
            ['Garanti', '2026-11-05', '2026-11-16'],
            ['Akbank', '2026-11-05', '2026-11-16'],
            ['İş', '2026-11-05', '2026-11-16'],
        ]);
        expect(withStatementDate(rows[0], '2026-10-05').sonOdeme).toBe('2026-10-15');
        const filled = [
            { ...rows[0], tutar: '1.000' },
            { ...rows[1], tutar: '2.000', sonOdeme: '2026-11-01' },
            rows[2],
        ];
        expect(bulkStatementSubmit(filled, ids())).toEqual({
            ok: false,
            errors: [{ row: 1, message: 'Son ödeme kesimden sonra olmalı' }],
        });
        const ok = bulkStatementSubmit([filled[0], { ...filled[1], sonOdeme: '2026-11-16' }, rows[2]], ids());
        if (!ok.ok)
            throw new Error('refused');
        expect(ok.count).toBe(2);
        const saved = ok.change(data);
        expect(saved.portfolio.cards.map((c) => c.account.statements.map((st) => [st.period_end, st.statement_amount, st.due_date]))).toEqual([
            [['2026-11-05', 100_000, null]],
            [['2026-11-05', 200_000, null]],
            [],
        ]);
    });
});
