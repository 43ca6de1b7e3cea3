// @vitest-environment jsdom
import { cleanup, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { cardEntry, data, statement } from '../../test-support/views.fixture';
import { renderApp } from '../../test-support/renderApp';
import { columnsFor } from './CardRow';
afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
});
describe('Payments overview', () => {
    it('says how to start when there are no records', async () => {
        await renderApp(data({}), 'Ödemeler');
        expect(screen.getByText('Henüz kayıt yok. Sağ üstteki "Ekle" ile ilk kartını ekle.')).toBeTruthy();
        const summary = screen.getByRole('region', { name: 'Ödeme özeti' });
        expect(summary.textContent).toContain('Toplam borç₺0');
    });
    it('shows as many card faces as the row fits', async () => {
        expect([0, 220, 455, 456, 692, 1000].map(columnsFor)).toEqual([1, 1, 1, 2, 3, 4]);
        // A row 692 px wide fits three faces of 220 px with 16 px between them.
        vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(692);
        const cards = ['a', 'b', 'c', 'd', 'e'].map((id, i) => cardEntry(id, 1 + i, 'offset_days', 10, [statement(`${id}1`, `2026-10-0${1 + i}`, 100_000)]));
        await renderApp(data({ cards }), 'Ödemeler');
        const row = screen.getByRole('region', { name: 'Kartlar · 5' });
        expect(within(row).getAllByRole('listitem')).toHaveLength(3);
        expect(within(row).getByRole('button', { name: 'Tümü (5) ›' })).toBeTruthy();
    });
});
