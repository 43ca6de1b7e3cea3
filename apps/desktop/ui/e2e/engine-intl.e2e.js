import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';
import { build } from 'vite';
// The engine's readers and "today" lean on the browser's own Intl, Unicode regular expressions
// and Turkish casing; these checks run the engine core, bundled, inside Chromium itself.
const entry = fileURLToPath(new URL('../engine/core/index.ts', import.meta.url));
async function coreBundle() {
    const out = await build({
        configFile: false,
        logLevel: 'silent',
        build: {
            write: false,
            minify: false,
            lib: { entry, formats: ['iife'], name: 'engineCore', fileName: 'core' },
        },
    });
    const result = (Array.isArray(out) ? out[0] : out);
    return result.output[0].code;
}
test('the engine core reads dates, amounts and today the same in the browser', async ({ page }) => {
    await page.goto('about:blank');
    await page.addScriptTag({ content: await coreBundle() });
    const got = await page.evaluate(() => {
        // eslint-disable-next-line @typescript-eslint/no-explicit-any
        const c = window.engineCore;
        return {
            today: [
                c.istanbulToday(Date.parse('2026-11-13T20:59:59Z')),
                c.istanbulToday(Date.parse('2026-11-13T21:00:00Z')),
                c.istanbulToday(Date.parse('2026-07-01T21:00:00Z')),
            ],
            dates: ['14 NİSAN 2026', '14 NISAN 2026', '1 ŞUBAT 2027', '31 Aralık, 2026', '14.11.26'].map(c.readDateText),
            amounts: ['250 ALTIN', '100 ÇTL', '100 $ 5 €', '4543 1234 5678 9012', '1\u00a0250,50 TL'].map((t) => {
                const r = c.readAmountText(t);
                return r.kind === 'ok' ? [r.kind, r.value.int, r.value.frac, r.unit] : [r.kind];
            }),
            money: [c.formatMoney(125_000_000, { style: 'compact' }), c.formatMoney(-5), c.percentText(123456)],
            longDate: c.longDateText('2026-11-14'),
        };
    });
    expect(got).toEqual({
        today: ['2026-11-13', '2026-11-14', '2026-07-02'],
        dates: ['2026-04-14', '2026-04-14', '2027-02-01', '2026-12-31', '2026-11-14'],
        amounts: [['ok', '250', '', 'XAU_G'], ['invalid'], ['invalid'], ['card_like'], ['ok', '1250', '50', 'TRY']],
        money: ['₺1,25 Mn', '−₺0,05', '%1.234,56'],
        longDate: 'Cumartesi, 14 Kasım',
    });
});
