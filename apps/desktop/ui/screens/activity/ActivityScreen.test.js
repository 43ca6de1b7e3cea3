// @vitest-environment jsdom
import { cleanup, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { cardEntry, data, payCard, statement } from '../../test-support/views.fixture';
import { renderApp } from '../../test-support/renderApp';
afterEach(cleanup);
const twoOwners = () => data({
    owners: [
        { id: 'ev', name: 'Ev', color: '#19b5a8' },
        { id: 'is', name: 'İş', color: '#4c7dff' },
    ],
    cards: [
        {
            ...cardEntry('zeytin', 1, 'offset_days', 10, [statement('z1', '2026-10-01', 100_000)]),
            owner_id: 'ev',
        },
        {
            ...cardEntry('çınar', 2, 'offset_days', 10, [statement('c1', '2026-10-02', 50_000)]),
            owner_id: 'ev',
        },
        {
            ...cardEntry('ofis', 3, 'offset_days', 10, [statement('o1', '2026-10-03', 70_000)]),
            owner_id: 'is',
        },
    ],
    payments: [
        payCard('p1', 'zeytin', '2026-10', 100_000, '2026-10-09'),
        payCard('p2', 'ofis', '2026-10', 70_000, '2026-10-12'),
    ],
}, { zeytin: { name: 'Zeytin' }, çınar: { name: 'Çınar' }, ofis: { name: 'Ofis' } });
describe('Activity screen', () => {
    it('lists only the chosen owner’s events and records, names in Turkish order', async () => {
        const { user } = await renderApp(twoOwners(), 'Hareketler');
        const records = screen.getByRole('combobox', { name: 'Kayıt' });
        expect(within(records)
            .getAllByRole('option')
            .map((o) => o.textContent)).toEqual(['Bütün kayıtlar', 'Çınar', 'Ofis', 'Zeytin']);
        await user.selectOptions(screen.getByRole('combobox', { name: 'Profil' }), 'ev');
        expect(within(records)
            .getAllByRole('option')
            .map((o) => o.textContent)).toEqual(['Bütün kayıtlar', 'Çınar', 'Zeytin']);
        const rows = screen.getAllByRole('button', { name: /^\d+ \S+, / });
        expect(rows.every((r) => !r.getAttribute('aria-label').includes('Ofis'))).toBe(true);
        expect(screen.getByRole('region', { name: 'Ekim 2026' })).toBeTruthy();
    });
    it('filters by type and says when nothing is left', async () => {
        const { user } = await renderApp(twoOwners(), 'Hareketler');
        await user.click(screen.getByRole('radio', { name: 'Ödemeler' }));
        expect(screen.getByText('2 hareket')).toBeTruthy();
        expect(screen.getByRole('button', { name: '9 Eki, Zeytin, Tamamı ödendi, ₺1.000,00' })).toBeTruthy();
        await user.click(screen.getByRole('radio', { name: 'Arşivlemeler' }));
        expect(screen.getByText('Bu süzgeçte hareket yok.')).toBeTruthy();
    });
});
