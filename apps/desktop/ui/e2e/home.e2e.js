import { expect, test } from '@playwright/test';
import { shownData } from '../app/shown';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { ALL_OWNERS, activityEvents, amountText, filterByOwner, makeContext, overviewModel, periodSummary, totalsText, todayModel, weekdayShortText, withoutTrash, } from '../engine';
import { withoutMarker } from '../screens/kit/Amount';
import { goTo, openApp } from './support';
// The figures the screens must show, worked out by the engine itself on the same data.
const ctx = makeContext(DEMO_TODAY);
const data = withoutTrash(demoData());
const aktif = shownData(data, ctx, ALL_OWNERS);
const model = todayModel(aktif, ctx);
const overview = overviewModel(aktif, ctx);
const plain = (text) => withoutMarker(text).text;
const region = (page, name) => page.getByRole('region', { name, exact: true });
test.describe('home screens on the demonstration portfolio', () => {
    test('Today: the due block, the week strip and the summary match the engine', async ({ page, }) => {
        await openApp(page);
        const hero = region(page, 'Ödenecekler');
        for (const [label, id] of [
            ['Bu hafta', 'hafta'],
            ['Bugün', 'bugun'],
            ['Bu ay', 'ay'],
        ]) {
            await hero.getByRole('radio', { name: label }).click();
            const s = periodSummary(aktif, ctx, id);
            await expect(hero.locator('.buyuk-tutar [title]')).toHaveText(plain(totalsText(s.toplam)));
            await expect(hero).toContainText(`${s.adet} ödeme`);
        }
        const days = page.getByRole('list', { name: 'Önümüzdeki 7 gün' }).getByRole('button');
        await expect(days).toHaveCount(7);
        const names = model.days.map((d) => {
            const items = d.items.map((i) => `${i.name} ${amountText(i.amount, i.status)}`);
            return `${weekdayShortText(d.date)} ${Number(d.date.slice(8))}, ${items.length ? `${items.length} ödeme: ${items.join(', ')}` : 'ödeme yok'}, takvimde aç`;
        });
        for (let i = 0; i < 7; i++)
            await expect(days.nth(i)).toHaveAccessibleName(names[i]);
        await expect(days.first()).toHaveAttribute('aria-current', 'date');
        const summary = region(page, 'Özet');
        await expect(summary).toContainText(totalsText(model.view.month_minimum).replace(' (yaklaşık)', ''));
        await expect(summary).toContainText(totalsText(model.view.total_debt).replace(' (yaklaşık)', ''));
        await expect(summary).toContainText(overview.kartOzeti.usedText);
        const months = page
            .getByRole('list', { name: 'Önümüzdeki 12 ayın en az ödemesi' })
            .getByRole('img');
        await expect(months).toHaveCount(12);
        const heavy = model.chart.findIndex((m) => m.heavy);
        if (heavy >= 0)
            await expect(months.nth(heavy)).toHaveAccessibleName(/, yoğun ay$/);
        // A day of the strip opens the Calendar screen.
        await days.nth(2).click();
        await expect(page.getByRole('heading', { level: 1, name: 'Takvim' })).toBeVisible();
    });
    test('Today: upcoming payments fold after six rows and offer the right action', async ({ page, }) => {
        await openApp(page);
        const panel = region(page, 'Yaklaşan ödemeler');
        const rows = panel.getByRole('listitem');
        const shown = await rows.count();
        expect(shown).toBeLessThanOrEqual(6);
        const more = panel.getByRole('button', { name: /ödeme daha$/ });
        if (await more.count()) {
            await more.click();
            await expect(panel.getByRole('button', { name: 'Daha az göster' })).toBeVisible();
            expect(await rows.count()).toBeGreaterThan(6);
        }
        // A card without its statement asks for it; everything else is paid with "Ödendi".
        const bonus = rows.filter({ hasText: 'Bonus' });
        await expect(bonus.getByRole('button', { name: 'Ekstre gir' })).toBeVisible();
        await expect(bonus).toContainText('eksik');
        await expect(rows.filter({ hasText: 'Elektrik' })).toContainText('tahmini');
    });
    test('"Vade bul" lands on the Cards screen', async ({ page }) => {
        await openApp(page);
        await page.getByRole('banner').getByRole('button', { name: 'Vade bul' }).click();
        await expect(page.getByRole('heading', { level: 1, name: 'Kartlar' })).toBeVisible();
    });
    test('Payments overview: totals, cards that fit and the groups in order', async ({ page }) => {
        await page.setViewportSize({ width: 1280, height: 800 });
        await openApp(page);
        await goTo(page, 'Ödemeler');
        const summary = region(page, 'Ödeme özeti');
        await expect(summary).toContainText(plain(totalsText(overview.total)));
        await expect(summary).toContainText(plain(totalsText(overview.minimum)));
        await expect(summary).toContainText(plain(overview.kartOzeti.available));
        const titles = page.locator('.grup-paneli h2');
        await expect(titles).toHaveText(overview.groups.map((g) => g.title));
        const cards = region(page, `Kartlar · ${overview.cards.length}`);
        const faces = cards.getByRole('listitem');
        const width = await cards.locator('ul').evaluate((el) => el.clientWidth);
        const fit = Math.max(1, Math.floor((width + 16) / 236));
        await expect(faces).toHaveCount(Math.min(fit, overview.cards.length));
        await page.setViewportSize({ width: 1024, height: 680 });
        const narrow = await cards.locator('ul').evaluate((el) => el.clientWidth);
        await expect(faces).toHaveCount(Math.min(Math.max(1, Math.floor((narrow + 16) / 236)), overview.cards.length));
        await expect(cards.getByRole('button', { name: /^Tümü/ })).toHaveText(Math.floor((narrow + 16) / 236) >= overview.cards.length
            ? 'Tümü ›'
            : `Tümü (${overview.cards.length}) ›`);
    });
    test('Activity: count and owner filter follow the engine', async ({ page }) => {
        await openApp(page);
        await goTo(page, 'Hareketler');
        const all = activityEvents(data, ctx);
        await expect(page.getByText(`${all.length} hareket`)).toBeVisible();
        await page.getByRole('radio', { name: 'Ödemeler' }).click();
        await expect(page.getByText(`${all.filter((e) => e.type === 'odeme').length} hareket`)).toBeVisible();
        await page.getByRole('radio', { name: 'Tümü' }).click();
        const owner = data.portfolio.owners[1];
        await page.getByRole('combobox', { name: 'Profil' }).selectOption(owner.id);
        const theirs = activityEvents({ ...data, portfolio: filterByOwner(data.portfolio, owner.id) }, ctx);
        await expect(page.getByText(`${theirs.length} hareket`)).toBeVisible();
    });
});
