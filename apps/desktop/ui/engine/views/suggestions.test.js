import { describe, expect, it } from 'vitest';
import { itemId } from '../model';
import { makeContext } from '../rules';
import { cardEntry, ctx, data, statement } from '../../test-support/views.fixture';
import { oneriler } from './index';
const bill = (id, first_date, extra = {}) => ({
    id,
    kind: 'recurring',
    source_id: null,
    amount: 50_000,
    first_date,
    frequency: 'monthly',
    count: 1,
    ...extra,
});
const paidBill = (id, date, amount) => ({
    id: `${id}-${date}`,
    target_type: 'obligation_item',
    target_id: itemId({ kind: 'recurring', id, date }),
    paid_on: date,
    kind: 'full',
    amount,
});
const titles = (d, c = ctx) => oneriler(d, c).map((o) => o.baslik);
describe('suggestions', () => {
    it('titles a card at 80 % and one at or over its limit', () => {
        const d = data({
            cards: [
                cardEntry('a', 5, 'offset_days', 10, [statement('a1', '2026-11-05', 4_000_000)]),
                cardEntry('b', 5, 'offset_days', 10, [statement('b1', '2026-11-05', 6_000_000)]),
            ],
        }, { a: { name: 'Alfa' }, b: { name: 'Beta' } });
        const limits = oneriler(d, ctx).filter((o) => o.key.startsWith('limit:'));
        expect(limits.map((o) => [o.baslik, o.tur])).toEqual([
            ["Alfa limitinin %80'i dolu", 'dikkat'],
            ['Beta limiti doldu', 'dikkat'],
        ]);
        expect(limits[0].metin).toBe('Kalan ₺10.000 (yaklaşık). Büyük harcamayı başka karta kaydırmayı düşün.');
    });
    it('gathers the first three payments within three days into one entry', () => {
        const d = data({
            obligations: [
                bill('x', '2025-12-10'),
                bill('y', '2025-12-11'),
                bill('z', '2025-12-12', { amount: null }),
                bill('p', '2025-12-15'),
                bill('q', '2025-12-15'),
                bill('r', '2025-12-15'),
            ],
        });
        const bunched = oneriler(d, makeContext('2025-12-01')).filter((o) => o.key.startsWith('yigilma:'));
        expect(bunched).toHaveLength(1);
        expect(bunched[0]).toMatchObject({
            key: 'yigilma:2025-12-10',
            baslik: '10 Aralık – 12 Aralık: 3 ödeme',
            metin: 'Toplam ₺1.000 ve tutarı eksik olanlar. Hesabında o güne yetecek para olsun.',
            eylem: { ad: 'Takvimde gör', hedef: { tur: 'takvim', gun: '2025-12-10' } },
        });
    });
    it.each([
        ['2026-02-20', '2026-03-01', "1 Mart Pazar · vade 2 Mart'a kaydı. 1 Mart Pazar iş günü değil; o güne kadar ödersen gecikme sayılmaz."],
        ['2026-09-25', '2026-10-04', "4 Ekim Pazar · vade 5 Ekim'e kaydı. 4 Ekim Pazar iş günü değil; o güne kadar ödersen gecikme sayılmaz."],
    ])('on %s explains a due date moved off %s', (today, due, text) => {
        const moved = oneriler(data({ obligations: [bill('kira', due)] }, { kira: { name: 'Kira' } }), makeContext(today)).find((o) => o.key.startsWith('kayma:'));
        expect(moved).toMatchObject({ baslik: 'Kira: son gün kaydı', metin: text, tur: 'ipucu' });
    });
    it('lists a warning before a question generated earlier', () => {
        const months = ['2026-05-05', '2026-06-05', '2026-07-05', '2026-08-05', '2026-09-05', '2026-10-05'];
        const d = data({
            obligations: [bill('su', '2026-05-05', { count: null }), bill('spor', '2026-11-10')],
            payments: [...months.map((m) => paidBill('su', m, 50_000)), paidBill('su', '2026-11-05', 150_000)],
        }, { su: { name: 'Su' }, spor: { name: 'Spor' } });
        const list = oneriler(d, ctx);
        expect(list.map((o) => o.tur).slice(0, 2)).toEqual(['dikkat', 'soru']);
        expect(list[0].baslik).toBe('Su faturası ortalamanın %200 üstünde');
        expect(list[1]).toMatchObject({
            baslik: 'Spor ödendi mi?',
            metin: 'Son gün 10 Kasım geçti (₺500). Ödediysen işaretle; gecikenlerden çıksın.',
            ref: 'spor',
        });
    });
    it('names the card to spend with, the statement that went down and who each is about', () => {
        const d = data({
            owners: [
                { id: 'ben', name: 'Ben', color: null },
                { id: 'is', name: 'İş', color: null },
            ],
            cards: [
                {
                    owner_id: 'is',
                    ...cardEntry('k', 13, 'offset_days', 10, [
                        statement('s1', '2026-10-13', 1_000_000),
                        statement('s2', '2026-11-13', 800_000),
                    ]),
                },
            ],
        }, { k: { name: 'Kart', bank_id: 'garanti', program: 'Bonus', last4: '1234' } });
        const list = oneriler(d, ctx);
        expect(list.find((o) => o.key === 'vade')).toMatchObject({
            baslik: 'Bugün harcayacaksan: Garanti Bonus',
            metin: 'Bugünkü harcama 39 gün sonra ödenir; kartların arasında en uzun vade bu.',
        });
        expect(list.at(-1)).toMatchObject({
            key: 'azaldi:k:2026-11-13',
            tur: 'basari',
            baslik: 'Kart borcu %20 azaldı',
            metin: 'Son ekstre ₺8.000, bir önceki ₺10.000.',
            kim: 'Garanti BBVA · •••• 1234 · İş',
        });
    });
});
describe('titles', () => {
    it('asks for a limit and the last four digits of cards sharing a bank', () => {
        const d = data({
            cards: [
                cardEntry('a', 5, 'offset_days', 10, [], { limit: null }),
                cardEntry('b', 5, 'offset_days', 10, []),
            ],
        }, { a: { name: 'A', bank_id: 'garanti' }, b: { name: 'B', bank_id: 'garanti', last4: '9999' } });
        expect(titles(d)).toEqual(expect.arrayContaining(['A limitini ekler misin?', 'A kartının son 4 hanesi?']));
        expect(titles(d)).not.toContain('B kartının son 4 hanesi?');
    });
});
