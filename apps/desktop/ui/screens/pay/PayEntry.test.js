import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { AppProvider } from '../../app/AppProvider';
import { SharingProvider } from '../../app/sharing';
import { createMemoryStore } from '../../test-support/renderApp';
import { PayHost } from './PayHost';
import { UndoNotice } from './undo';
afterEach(cleanup);
// One monthly bill of ₺500 due on the 20th; the preview's day is 14 November 2026.
const bill = () => ({
    portfolio: {
        obligations: [
            {
                id: 'fatura',
                kind: 'recurring',
                source_id: 'bank',
                amount: 50_000,
                first_date: '2026-11-20',
                frequency: 'monthly',
                count: null,
            },
        ],
    },
    labels: { fatura: { name: 'Fatura' } },
});
async function mount() {
    const store = createMemoryStore(bill());
    render(_jsx(AppProvider, { store: store, children: _jsxs(SharingProvider, { children: [_jsx(PayHost, { katman: { type: 'pay', item_ref: 'recurring|fatura|2026-11-20' } }), _jsx(UndoNotice, {})] }) }));
    await screen.findByRole('dialog', { name: 'Ödendi' });
    return async () => (await store.load()).portfolio.payments ?? [];
}
describe('payment entry', () => {
    it('a double press records one payment and a double undo one reversal', async () => {
        const stored = await mount();
        const save = screen.getByRole('button', { name: 'Ödemeyi kaydet' });
        await act(async () => {
            fireEvent.click(save);
            fireEvent.click(save);
        });
        expect((await stored()).map((p) => [p.kind, p.amount])).toEqual([['full', 50_000]]);
        const undo = await screen.findByRole('button', { name: 'Geri al' });
        await act(async () => {
            fireEvent.click(undo);
            fireEvent.click(undo);
        });
        const after = await stored();
        expect(after.map((p) => p.kind)).toEqual(['full', 'reversal']);
        expect(after[1].reverses).toBe(after[0].id);
        expect(screen.queryByRole('button', { name: 'Geri al' })).toBeNull();
    });
    it('keeps the form open and saves nothing while the input is refused', async () => {
        const stored = await mount();
        fireEvent.click(screen.getByRole('radio', { name: 'Kısmi / başka tutar' }));
        fireEvent.change(screen.getByRole('textbox', { name: 'Tutar' }), { target: { value: '0' } });
        await act(async () => {
            fireEvent.click(screen.getByRole('button', { name: 'Ödemeyi kaydet' }));
        });
        expect(screen.getByRole('alert').textContent).toBe('Tutar 0 olamaz');
        fireEvent.change(screen.getByRole('textbox', { name: 'Tutar' }), { target: { value: '1' } });
        expect(screen.queryByRole('alert')).toBeNull();
        expect(await stored()).toEqual([]);
    });
});
