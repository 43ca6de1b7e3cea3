import { describe, expect, it } from 'vitest';
import { currentPlatform, platformPhrases, searchHint, shortcutLabel } from './platform';
import { shortcutFor } from './shortcuts';
const key = (k, mods = {}) => ({
    key: k,
    ctrlKey: false,
    metaKey: false,
    altKey: false,
    shiftKey: false,
    ...mods,
});
const plain = { apple: false, katman: null, editing: false };
describe('keyboard shortcuts', () => {
    it.each([
        [
            'Ctrl+K always searches, also in a field',
            key('k', { ctrlKey: true }),
            { ...plain, editing: true },
            'search',
        ],
        ['Ctrl+B toggles the sidebar', key('b', { ctrlKey: true }), plain, 'sidebar'],
        [
            'Ctrl+B inside a field does nothing',
            key('b', { ctrlKey: true }),
            { ...plain, editing: true },
            null,
        ],
        ['Ctrl+D opens the quick dialog', key('d', { ctrlKey: true }), plain, 'odeme'],
        [
            'Ctrl+D over the detail drawer does nothing',
            key('d', { ctrlKey: true }),
            { ...plain, katman: { type: 'detail' } },
            null,
        ],
        [
            'Ctrl+E over the quick dialog switches its mode',
            key('e', { ctrlKey: true }),
            { ...plain, katman: { type: 'hizli', mod: 'odeme' } },
            'ekstre',
        ],
        ['Shift held is ignored', key('d', { ctrlKey: true, shiftKey: true }), plain, null],
        ['Alt held is ignored', key('k', { ctrlKey: true, altKey: true }), plain, null],
        ['⌘ on Apple platforms', key('k', { metaKey: true }), { ...plain, apple: true }, 'search'],
        [
            'Ctrl on Apple platforms is not the shortcut',
            key('k', { ctrlKey: true }),
            { ...plain, apple: true },
            null,
        ],
        ['an upper-case letter counts', key('K', { ctrlKey: true }), plain, 'search'],
    ])('%s', (_, e, state, expected) => {
        expect(shortcutFor(e, state)).toBe(expected);
    });
});
describe('platform texts', () => {
    it('names keys and the keyring by platform', () => {
        const mac = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 14_0) AppleWebKit/605.1.15';
        const win = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36';
        const linux = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15';
        expect([mac, win, linux].map((ua) => currentPlatform(ua))).toEqual([
            'apple',
            'windows',
            'linux',
        ]);
        expect(shortcutLabel('D', 'apple')).toBe('⌘D');
        expect(shortcutLabel('D', 'linux')).toBe('Ctrl+D');
        expect([searchHint('apple'), searchHint('windows')]).toEqual(['⌘K', 'Ctrl K']);
        expect(platformPhrases('windows')).toEqual({
            anahtarYeri: 'Windows oturumuna',
            sistem: 'Windows',
        });
        expect(platformPhrases('apple')).toEqual({
            anahtarYeri: 'Mac kullanıcı hesabına (Anahtar Zinciri)',
            sistem: 'macOS',
        });
        expect(platformPhrases('linux')).toEqual({
            anahtarYeri: 'Linux oturumundaki anahtarlığa',
            sistem: 'Linux',
        });
    });
});
