import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';
import { build } from 'vite';
// Bank search, initials and category order rest on the browser's Turkish casing and
// collation, item ids on its UTF-8 encoding: the same checks run here inside Chromium.
async function bundle(path, name) {
    const entry = fileURLToPath(new URL(path, import.meta.url));
    const out = await build({
        configFile: false,
        logLevel: 'silent',
        build: { write: false, minify: false, lib: { entry, formats: ['iife'], name, fileName: name } },
    });
    const result = (Array.isArray(out) ? out[0] : out);
    return result.output[0].code;
}
test('the catalog and item ids work the same in the browser', async ({ page }) => {
    await page.goto('about:blank');
    await page.addScriptTag({ content: await bundle('../engine/catalog/index.ts', 'engineCatalog') });
    await page.addScriptTag({ content: await bundle('../engine/model/index.ts', 'engineModel') });
    const got = await page.evaluate(() => {
        // eslint-disable-next-line @typescript-eslint/no-explicit-any
        const { engineCatalog: c, engineModel: m } = window;
        const ids = (banks) => banks.map((b) => b.id);
        return {
            search: [ids(c.searchBanks('kat')), ids(c.searchBanks('İŞ')), ids(c.searchBanks('YAPI'))],
            initials: ['istanbul', 'ılgaz', ''].map(c.initialOf),
            categories: c
                .categoriesOf({
                a: { category: 'Zeytin' },
                b: { category: 'Çay' },
                c: { category: 'Ödev' },
            })
                .slice(16),
            itemIds: [
                m.itemId({ kind: 'installment', id: 'Borç-ş', n: 1 }),
                m.itemId({ kind: 'card', source_id: 'c1', month: '2026-05' }),
            ],
            colours: [c.textColourOn('#FDB913'), c.bankGradient('fibabanka')],
        };
    });
    expect(got).toEqual({
        search: [
            ['ziraatkatilim', 'vakifkatilim', 'emlakkatilim', 'dunyakatilim'],
            ['isbank'],
            ['yapikredi'],
        ],
        initials: ['İ', 'I', '?'],
        categories: ['Çay', 'Ödev', 'Zeytin'],
        itemIds: ['d9855d96-079b-5c48-a9c8-8bf0cba186c7', 'a3b9ed2a-4599-51d8-a289-757c9d0725a0'],
        colours: ['var(--ink)', 'linear-gradient(155deg, #a9d14d 0%, #84BD00 48%, #496800 100%)'],
    });
});
