import { jsx as _jsx, Fragment as _Fragment } from "react/jsx-runtime";
// @vitest-environment jsdom
import { act, cleanup, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AppProvider } from './AppProvider';
import { EsitlemeSaglayici, useEsitleme } from './sharing';
import { createMemoryStore } from '../client/memoryStore';
import { SharingSheet } from '../screens/sharing/SharingSheet';
afterEach(() => {
    cleanup();
    vi.unstubAllGlobals();
});
function show(store) {
    return render(_jsx(AppProvider, { store: store, children: _jsx(EsitlemeSaglayici, { children: _jsx(SharingSheet, { katman: { type: 'paylasim' } }) }) }));
}
const empty = () => createMemoryStore({ portfolio: {}, labels: {} });
describe('the sharing sheet', () => {
    it('is read only inside its provider', () => {
        const Reader = () => _jsx(_Fragment, { children: useEsitleme().hal });
        vi.spyOn(console, 'error').mockImplementation(() => { });
        expect(() => render(_jsx(Reader, {}))).toThrow('useEsitleme EsitlemeSaglayici dışında');
    });
    it('says it is loading until the stored login and state are read', async () => {
        const store = empty();
        let release = () => { };
        const read = store.yerel.oku;
        store.yerel.oku = (key) => new Promise((r) => (release = () => r(read(key)))).then((v) => v);
        show(store);
        expect(await screen.findByText('Yükleniyor…')).toBeTruthy();
        await act(async () => release());
    });
    it('enables its buttons only for an address, a six-character code or a pasted link', async () => {
        vi.stubGlobal('fetch', vi.fn(async () => new Response('{}', { status: 200 })));
        const user = userEvent.setup();
        show(empty());
        const send = await screen.findByRole('button', { name: 'Kod gönder' });
        const email = screen.getByLabelText('E-posta');
        await user.type(email, 'ayse.ornek.com');
        expect(send).toHaveProperty('disabled', true);
        await user.clear(email);
        await user.type(email, 'ayse@ornek.com');
        await user.click(send);
        const code = await screen.findByLabelText('E-postana gelen kod ya da giriş bağlantısı');
        await waitFor(() => expect(document.activeElement).toBe(code));
        expect(email).toHaveProperty('disabled', true);
        const signIn = screen.getByRole('button', { name: 'Giriş yap' });
        for (const [text, enabled] of [
            ['12345', false],
            ['123456', true],
            ['https://x.example/verify?token=abc&type=signup', true],
        ]) {
            await user.clear(code);
            await user.type(code, text);
            expect(signIn).toHaveProperty('disabled', !enabled);
        }
        await user.click(screen.getByRole('button', { name: 'E-postayı değiştir' }));
        expect(screen.getByLabelText('E-posta')).toHaveProperty('disabled', false);
    });
    it('asks for the account recovery code when signed in without an identity on this device', async () => {
        const store = empty();
        const login = {
            access_token: 'a',
            refresh_token: 'r',
            expires_at: 4e9,
            kullanici: { id: 'u', eposta: 'a@ornek.com' },
        };
        await store.yerel.yaz('esitleme.oturum', login);
        const user = userEvent.setup();
        show(store);
        const field = await screen.findByLabelText('Kurtarma kodu');
        const open = screen.getByRole('button', { name: 'Aç' });
        await user.type(field, 'abcd-efgh-jkmn-pqrs-tuvw-xyz');
        expect(open).toHaveProperty('disabled', true);
        await user.type(field, '2');
        expect(open).toHaveProperty('disabled', false);
    });
});
