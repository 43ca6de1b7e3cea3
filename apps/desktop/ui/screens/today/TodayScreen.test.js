// @vitest-environment jsdom
import { cleanup, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { cardEntry, data, obligation, statement } from '../../test-support/views.fixture';
import { renderApp } from '../../test-support/renderApp';
beforeEach(() => localStorage.clear());
afterEach(cleanup);
const hero = () => screen.getByRole('region', { name: 'Ödenecekler' });
const upcoming = () => screen.getByRole('region', { name: 'Yaklaşan ödemeler' });
describe('Today screen', () => {
    it('shows the empty states of an empty portfolio', async () => {
        await renderApp(data({}));
        expect(upcoming().textContent).toContain('Bu hafta ödeme yok');
        expect(screen.getByRole('region', { name: 'Hesap kesimleri' }).textContent).toContain('Kesim günü olan kart yok');
        expect(screen.queryByRole('region', { name: 'Kartlar' })).toBeNull();
        expect(screen.getByRole('region', { name: 'Özet' }).textContent).toContain('Kartlara limit ekle');
        const steps = screen.getByRole('region', { name: 'İlk adımlar' });
        expect(steps.textContent).toContain('0 / 3 tamamlandı');
        expect(hero().textContent).toContain('Önümüzdeki 7 günde ödeme yok.');
    });
    it('asks for the statement of a card whose only week item has no amount', async () => {
        // Cut on the 9th, due ten days later: 19 November, no statement entered.
        await renderApp(data({ cards: [cardEntry('kart', 9, 'offset_days', 10)] }, { kart: { name: 'Kart' } }));
        const block = hero();
        expect(within(block).getByRole('heading', { level: 2 }).textContent).toBe('7 gün içinde ödenecek · bilinen');
        expect(block.textContent).toContain('₺0');
        expect(block.textContent).toContain('1 ödeme · son gün 19 Kas · 1 tutar eksik');
        const row = within(upcoming()).getAllByRole('listitem')[0];
        expect(within(row).getByRole('button', { name: 'Ekstre gir' })).toBeTruthy();
        expect(within(row).queryByRole('button', { name: 'Ödendi' })).toBeNull();
        expect(row.textContent).toContain('eksik');
    });
    it('counts a varying bill as estimated and names installments by their number', async () => {
        await renderApp(data({
            obligations: [
                obligation('elektrik', { first_date: '2026-10-17', amount: 60_000 }),
                obligation('telefon', {
                    kind: 'installment',
                    count: 12,
                    first_date: '2026-08-18',
                    amount: 100_000,
                }),
            ],
        }, { elektrik: { name: 'Elektrik', degisken: true }, telefon: { name: 'Telefon taksidi' } }));
        expect(within(hero()).getAllByText('yaklaşık').length).toBeGreaterThan(0);
        const rows = within(upcoming()).getAllByRole('listitem');
        const electricity = rows.find((r) => r.textContent.includes('Elektrik'));
        expect(electricity.textContent).toContain('tahmini');
        const phone = rows.find((r) => r.textContent.includes('Telefon taksidi'));
        expect(phone.textContent).toContain('Taksit 4/12 · 18 Kas');
    });
    it('stacks four of five cards and offers all of them', async () => {
        const cards = ['a', 'b', 'c', 'd', 'e'].map((id, i) => cardEntry(id, 1 + i, 'offset_days', 10, [statement(`${id}1`, `2026-10-0${1 + i}`, 100_000)]));
        const labels = Object.fromEntries(cards.map((c) => [c.account.source_id, { name: `Kart ${c.account.source_id}` }]));
        await renderApp(data({ cards }, labels));
        const deck = screen.getByRole('region', { name: 'Kartlar' });
        expect(within(deck).getAllByRole('listitem')).toHaveLength(4);
        expect(within(deck).getByRole('button', { name: 'Tüm kartlar (5) ›' })).toBeTruthy();
    });
});
