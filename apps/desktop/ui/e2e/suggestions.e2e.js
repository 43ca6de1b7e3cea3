import { expect, test } from '@playwright/test';
import { suggestionsData } from '../test-support/preview/cards.fixture';
import { shownData } from '../app/shown';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { ALL_OWNERS, makeContext, oneriler, withoutTrash } from '../engine';
import { closeWizard, expectAccessible, openApp } from './support';
const ctx = makeContext(DEMO_TODAY);
const demo = shownData(withoutTrash(demoData()), ctx, ALL_OWNERS);
const panel = (page) => page.getByRole('region', { name: 'Senin için' });
const entries = (page) => panel(page).getByRole('listitem');
test.describe('Suggestions panel', () => {
    test('four of the demonstration suggestions, then all of them', async ({ page }) => {
        const all = oneriler(demo, ctx);
        await openApp(page);
        await expect(entries(page)).toHaveCount(4);
        for (const [i, o] of all.slice(0, 4).entries()) {
            await expect(entries(page).nth(i).getByRole('heading')).toHaveText(o.baslik);
        }
        await panel(page).getByRole('button', { name: `Tümünü gör (${all.length})` }).click();
        await expect(entries(page)).toHaveCount(all.length);
        await panel(page).getByRole('button', { name: 'Daha az' }).click();
        await expect(entries(page)).toHaveCount(4);
    });
    test('exactly four: the warning first, no "Tümünü gör"; "Sonra" and "Kapat" survive a reload', async ({ page }) => {
        await openApp(page, { fixture: 'oneri' });
        await expect(entries(page)).toHaveCount(4);
        await expect(panel(page).getByRole('button', { name: /Tümünü gör/ })).toHaveCount(0);
        const titles = entries(page).getByRole('heading');
        await expect(titles).toHaveText([
            'Su faturası ortalamanın %200 üstünde',
            'Spor salonu ödendi mi?',
            '18 Kasım – 20 Kasım: 3 ödeme',
            'Kira: son gün kaydı',
        ]);
        await expect(entries(page).nth(3)).toContainText("22 Kasım Pazar · vade 23 Kasım'a kaydı. 22 Kasım Pazar iş günü değil; o güne kadar ödersen gecikme sayılmaz.");
        const question = entries(page).filter({ hasText: 'Spor salonu ödendi mi?' });
        await expect(question.getByRole('button', { name: 'Sonra' })).toHaveAttribute('title', 'Yarın yeniden sorar');
        await question.getByRole('button', { name: 'Sonra' }).click();
        const tip = entries(page).filter({ hasText: 'Kira: son gün kaydı' });
        await expect(tip.getByRole('button', { name: 'Kapat' })).toHaveAttribute('title', 'Bir daha gösterme');
        await tip.getByRole('button', { name: 'Kapat' }).click();
        await expect(entries(page)).toHaveCount(2);
        await page.reload();
        await expect(entries(page)).toHaveCount(2);
        const stored = await page.evaluate(() => [
            localStorage.getItem('pelundo.oneri.sonra'),
            localStorage.getItem('pelundo.oneri.kapali'),
        ]);
        expect(JSON.parse(stored[0])).toEqual({ gun: DEMO_TODAY, k: ['gecikti:recurring|spor|2026-11-10'] });
        const moved = oneriler(suggestionsData(), ctx).find((o) => o.key.startsWith('kayma:'));
        expect(JSON.parse(stored[1])).toEqual([moved.key]);
        // The next day the postponed question is back; the dismissed tip is not.
        await page.evaluate(() => localStorage.setItem('pelundo.oneri.sonra', JSON.stringify({ gun: '2026-11-13', k: ['gecikti:recurring|spor|2026-11-10'] })));
        await page.reload();
        await expect(entries(page)).toHaveCount(3);
        await expect(panel(page)).toContainText('Spor salonu ödendi mi?');
        await expect(panel(page)).not.toContainText('Kira: son gün kaydı');
    });
    test('a card at 80 % and one over its limit', async ({ page }) => {
        await openApp(page, { fixture: 'kartlar' });
        const titles = entries(page).getByRole('heading');
        await expect(titles.nth(0)).toHaveText("Delta limitinin %80'i dolu");
        await expect(titles.nth(1)).toHaveText('Epsilon limiti doldu');
        await entries(page).nth(1).getByRole('button', { name: 'Kartı aç' }).click();
        await expect(page.getByRole('dialog')).toBeVisible();
    });
    test('an action opens its target', async ({ page }) => {
        await openApp(page, { fixture: 'oneri' });
        await entries(page).filter({ hasText: '18 Kasım' }).getByRole('button', { name: 'Takvimde gör' }).click();
        await expect(page.getByRole('heading', { level: 1, name: 'Takvim' })).toBeVisible();
    });
    test('nothing left reads "Her şey yolunda"', async ({ page }) => {
        await openApp(page, { fixture: 'bos' });
        await closeWizard(page);
        await expect(panel(page)).toContainText('Her şey yolunda');
        await expect(panel(page)).toContainText('Cevap bekleyen soru ya da uyarı yok.');
    });
    for (const theme of ['koyu', 'acik']) {
        test(`no serious accessibility violation, ${theme}`, async ({ page }) => {
            test.slow();
            await openApp(page, { theme });
            await panel(page).getByRole('button', { name: /Tümünü gör/ }).click();
            await page.getByRole('textbox', { name: 'Tutar' }).fill('5000');
            await expectAccessible(page);
        });
    }
});
