import { jsx as _jsx, Fragment as _Fragment, jsxs as _jsxs } from "react/jsx-runtime";
// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Amount } from './Amount';
import { BankBadge } from './KindIcon';
import { categoryLook } from './kinds';
import { Modal } from './Modal';
import { INERT_SCOPE } from './modalFocus';
afterEach(cleanup);
describe('category icons', () => {
    it.each([
        ['Elektrik', undefined, 'lightning'],
        [undefined, 'İSKİ su faturası', 'drop'],
        [undefined, 'Sugar', 'repeat'], // "su" is short: only a whole word matches
        [undefined, 'Netflix aboneliği', 'television'], // the first matching row wins
        [undefined, 'Doğalgaz', 'flame'],
        ['Diğer', 'Aidat', 'building'], // the category first, then the name
        [undefined, 'Kiralık depo', 'house'], // longer keywords match a word's start
        [undefined, 'Maaş', 'people'],
    ])('%s / %s → %s', (category, name, icon) => {
        expect(categoryLook(category, name).icon).toBe(icon);
    });
});
describe('bank badge', () => {
    it('writes in ink on light colours and in white on dark ones', () => {
        render(_jsxs(_Fragment, { children: [_jsx(BankBadge, { name: "vak\u0131fbank", colour: "#FDB913" }), _jsx(BankBadge, { name: "\u0130\u015F", colour: "#013682" }), _jsx(BankBadge, { name: "" })] }));
        const [light, dark, none] = Array.from(document.querySelectorAll('.banka-rozeti'));
        expect([light.textContent, dark.textContent, none.textContent]).toEqual(['V', 'İ', '?']);
        expect(light.style.color).toBe('var(--ink)');
        expect(dark.style.color).toBe('rgb(255, 255, 255)');
    });
});
describe('amount text', () => {
    it('draws the estimate marker smaller', () => {
        render(_jsx(Amount, { text: "\u20BA1.250 (yakla\u015F\u0131k)" }));
        expect(screen.getByText('(yaklaşık)').tagName).toBe('SMALL');
    });
});
describe('modal frame', () => {
    function Page() {
        const [open, setOpen] = useState(false);
        return (_jsxs(_Fragment, { children: [_jsx("div", { [INERT_SCOPE]: '', children: _jsx("button", { onClick: () => setOpen(true), children: "A\u00E7" }) }), open && (_jsx(Modal, { title: "Deneme", onClose: () => setOpen(false), footer: _jsx("button", { children: "Kaydet" }), children: _jsx("input", { "aria-label": "Tutar" }) }))] }));
    }
    it('holds focus inside, closes on Escape and returns focus to the opener', async () => {
        vi.useFakeTimers({ shouldAdvanceTime: true });
        const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
        render(_jsx(Page, {}));
        const opener = screen.getByRole('button', { name: 'Aç' });
        await user.click(opener);
        const dialog = screen.getByRole('dialog', { name: 'Deneme' });
        expect(dialog.getAttribute('aria-modal')).toBe('true');
        expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Tutar' }));
        expect(opener.closest(`[${INERT_SCOPE}]`).hasAttribute('inert')).toBe(true);
        await user.tab(); // Kaydet, the last control
        expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kaydet' }));
        await user.tab(); // wraps to the first: the close button
        expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kapat' }));
        await user.tab({ shift: true }); // and back round to the last
        expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kaydet' }));
        await user.keyboard('{Escape}');
        await act(() => vi.runAllTimersAsync());
        expect(screen.queryByRole('dialog')).toBeNull();
        expect(opener.closest(`[${INERT_SCOPE}]`).hasAttribute('inert')).toBe(false);
        expect(document.activeElement).toBe(opener);
        vi.useRealTimers();
    });
    it('closes on a press of the backdrop, not of the dialog', async () => {
        const user = userEvent.setup();
        render(_jsx(Page, {}));
        await user.click(screen.getByRole('button', { name: 'Aç' }));
        await user.click(screen.getByRole('dialog'));
        expect(screen.getByRole('dialog')).toBeTruthy();
        await user.click(document.querySelector('.modal-arka'));
        expect(screen.queryByRole('dialog')).toBeNull();
    });
});
