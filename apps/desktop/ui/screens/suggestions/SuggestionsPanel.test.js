// @vitest-environment jsdom
import { cleanup, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { data, obligation } from '../../test-support/views.fixture';
import { renderApp } from '../../test-support/renderApp';
import { KAPALI_KEY, SONRA_KEY } from './hidden';
afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
    localStorage.clear();
});
// Due on the 10th and unpaid: one question; nothing else applies.
const late = () => data({ obligations: [obligation('spor', { first_date: '2026-11-10', count: 1 })] }, { spor: { name: 'Spor' } });
describe('suggestions panel', () => {
    it('reads unreadable stored lists as empty and still puts off for the session when writing fails', async () => {
        localStorage.setItem(SONRA_KEY, '{bozuk');
        localStorage.setItem(KAPALI_KEY, '"liste değil"');
        vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
            throw new Error('dolu');
        });
        const { user } = await renderApp(late());
        const panel = screen.getByRole('region', { name: 'Senin için' });
        expect(within(panel).getByRole('heading', { name: 'Spor ödendi mi?' })).toBeTruthy();
        await user.click(within(panel).getByRole('button', { name: 'Sonra' }));
        expect(within(panel).getByRole('heading', { name: 'Her şey yolunda' })).toBeTruthy();
    });
    it('honours a postponement only on its own day', async () => {
        localStorage.setItem(SONRA_KEY, JSON.stringify({ gun: '2026-11-14', k: ['gecikti:recurring|spor|2026-11-10'] }));
        await renderApp(late());
        expect(screen.getByRole('heading', { name: 'Her şey yolunda' })).toBeTruthy();
        cleanup();
        localStorage.setItem(SONRA_KEY, JSON.stringify({ gun: '2026-11-13', k: ['gecikti:recurring|spor|2026-11-10'] }));
        await renderApp(late());
        expect(screen.getByRole('heading', { name: 'Spor ödendi mi?' })).toBeTruthy();
    });
});
