import { describe, expect, it } from 'vitest';
import { demoData } from '../../demo/portfolio';
import { ctx, data, TODAY } from '../../test-support/views.fixture';
import { filterPaymentList, paymentList } from './index';
const demo = demoData();
const list = paymentList(demo, ctx);
const byRef = (ref) => list.filter((r) => r.item_ref === ref)[0];
describe('payment list', () => {
    it('asks whether last week’s overdraft interest was collected, and does not call it late', () => {
        const d = data({
            overdrafts: [
                {
                    account: {
                        source_id: 'od',
                        tax_profile: 'individual',
                        terms: [
                            {
                                charge_frequency: 'monthly',
                                charge_day: 7,
                                anchor_month: null,
                                valid_from: '2026-01-01',
                            },
                        ],
                        balance: 1_000_000,
                        balance_snapshots: [],
                        rates: [{ rate_monthly_bp: 400, valid_from: null }],
                    },
                },
            ],
        });
        const rows = paymentList(d, ctx);
        expect(rows.find((r) => r.item_ref === 'overdraft|od|2026-11-07')).toMatchObject({
            kalan: 'Tahsil edildi mi?',
            gecikti: false,
            alt: 'KMH faizi',
            tarih: '7 Kas',
        });
        expect(rows.at(-1)).toMatchObject({
            tur: 'kmh',
            item_ref: 'kmh:od',
            kalan: 'Vadesiz',
            tarih: 'KMH',
            iso: '9999-12-31',
            tutar: '₺10.000',
        });
    });
    it('puts late rows first and counts their days, others by date with relative days', () => {
        const late = list.filter((r) => r.gecikti);
        expect(list.slice(0, late.length)).toEqual(late);
        expect(byRef('recurring|internet|2026-11-13')).toMatchObject({
            kalan: '1 gün gecikti',
            gecikti: true,
            tutar: '₺650',
        });
        expect(byRef('card|is|2026-11')).toMatchObject({
            kalan: '2 gün',
            alt: 'Kart •••• 4821',
            sahipAdi: 'Örnek Ltd.',
            grup: 'kart',
        });
        expect(byRef('installment|kredi|5')).toMatchObject({ alt: 'Taksit 5/12', kalan: '6 gün' });
        const dated = list.filter((r) => r.tur === 'kalem' && !r.gecikti).map((r) => r.iso);
        expect(dated).toEqual([...dated].sort());
        expect(dated.at(-1) <= '2027-05-18').toBe(true);
        expect(new Set(list.map((r) => r.item_ref)).size).toBe(list.length);
        expect(list.some((r) => r.item_ref.startsWith('recurring|su|2026-11-08'))).toBe(false);
    });
    it('ends with the standing overdraft balance and open-ended lira debts', () => {
        const standing = list.filter((r) => r.tur !== 'kalem');
        expect(standing.map((r) => [r.item_ref, r.tutar, r.alt])).toEqual([
            ['kmh:kmh', '₺18.500', 'KMH bakiyesi · istediğin zaman öde'],
            ['kisi:ayse', '₺8.000', 'Kişiye borç · vadesiz, istediğin zaman öde'],
        ]);
        expect(standing[1]).toMatchObject({
            tarih: 'Kişi',
            grup: 'kisi',
            kalan: 'Vadesiz',
            ad: 'Ayşe (vadesiz)',
        });
    });
    it('finds ‘garanti bonus’ but not ‘işbank’, whose bank reads ‘is bankasi’', () => {
        const bonus = filterPaymentList(list, { q: 'garanti bonus' }, TODAY);
        expect(bonus.length).toBeGreaterThan(0);
        expect(bonus.every((r) => r.ref === 'bonus')).toBe(true);
        expect(filterPaymentList(list, { q: 'işbank' }, TODAY)).toEqual([]);
        expect(filterPaymentList(list, { q: 'İŞ BANKASI' }, TODAY).map((r) => r.ref)).toContain('kmh');
        expect(filterPaymentList(list, { q: 'ornek' }, TODAY).every((r) => r.sahip === 'ornek-ltd')).toBe(true);
    });
    const count = (rows, pred) => rows.filter(pred).length;
    it.each([
        ['tumu', () => true],
        ['vadesiz', (r) => r.tur !== 'kalem'],
        ['geciken', (r) => r.gecikti],
        ['hafta', (r) => r.tur === 'kalem' && (r.gecikti || r.iso <= '2026-11-20')],
        ['ay', (r) => r.tur === 'kalem' && (r.gecikti || r.iso.startsWith('2026-11'))],
        ['ileri', (r) => r.tur === 'kalem' && !r.gecikti && r.iso > TODAY],
    ])('time filter %s', (zaman, pred) => {
        const got = filterPaymentList(list, { zaman }, TODAY);
        expect(got.length).toBe(count(list, pred));
        expect(got.length).toBeGreaterThan(0);
    });
    it('filters by group and owner', () => {
        expect(filterPaymentList(list, { grup: 'cek' }, TODAY).map((r) => r.ref)).toEqual([
            'cek',
            'senet',
        ]);
        expect(filterPaymentList(list, { sahip: 'ornek-ltd', grup: 'tumu' }, TODAY).every((r) => r.sahip === 'ornek-ltd')).toBe(true);
    });
});
