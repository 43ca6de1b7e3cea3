// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { templateCsv } from '../../engine';
import { saveTemplate } from './saveTemplate';
// A documents folder in memory behind the page's bridge.
function fakeHost(existing, failWith) {
    const written = [];
    window.__TESSARIN__ = {
        invoke: async (command, args) => {
            expect(command).toBe('sablon_kaydet');
            const { path, metin } = args;
            if (failWith)
                throw failWith;
            if (existing.has(path))
                throw { code: 'already_exists', message: 'exists' };
            existing.add(path);
            written.push([path, metin]);
            return null;
        },
        path: { documentDir: async () => '/home/u/Belgeler', join: async (...p) => p.join('/') },
    };
    return written;
}
afterEach(() => {
    delete window.__TESSARIN__;
});
describe('saving the template in the desktop application', () => {
    it('takes the first free name, the third download being "(3)"', async () => {
        const folder = new Set();
        const written = fakeHost(folder);
        await saveTemplate();
        await saveTemplate();
        expect(await saveTemplate()).toBe('Şablon kaydedildi: /home/u/Belgeler/Pelundo aktarma şablonu (3).csv');
        expect(written.map(([p]) => p.split('/').pop())).toEqual([
            'Pelundo aktarma şablonu.csv',
            'Pelundo aktarma şablonu (2).csv',
            'Pelundo aktarma şablonu (3).csv',
        ]);
        expect(written[0][1]).toBe(templateCsv());
    });
    it('gives up after fifty names and reports other failures at once', async () => {
        const full = new Set(Array.from({ length: 50 }, (_, i) => `/home/u/Belgeler/Pelundo aktarma şablonu${i ? ` (${i + 1})` : ''}.csv`));
        fakeHost(full);
        expect(await saveTemplate()).toBe('Belgeler klasöründe çok fazla şablon var; birkaçını sil.');
        fakeHost(new Set(), { code: 'io', message: 'disk full' });
        expect(await saveTemplate()).toMatch(/^Şablon kaydedilemedi: ./);
    });
});
