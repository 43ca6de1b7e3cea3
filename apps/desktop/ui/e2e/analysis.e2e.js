import { expect, test } from '@playwright/test';
import { shownData } from '../app/shown';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { ALL_OWNERS, amountText, billsSummary, debtTrend, makeContext, overviewModel, ownerUsage, trendLine, withoutTrash, } from '../engine';
import { withoutMarker } from '../screens/kit/Amount';
import { closeWizard, expectAccessible, goTo, openApp, watchErrors } from './support';
const ctx = makeContext(DEMO_TODAY);
const demo = shownData(withoutTrash(demoData()), ctx, ALL_OWNERS);
const plain = (text) => withoutMarker(text).text;
test.describe('Analysis screen', () => {
    test('the six cards show the engine’s figures for the demonstration portfolio', async ({ page }) => {
        const errors = watchErrors(page);
        await openApp(page);
        await goTo(page, 'Analiz');
        const card = (name) => page.getByRole('region', { name, exact: true });
        const trend = debtTrend(demo, ctx);
        await expect(card('Gidişat')).toContainText(amountText(trend[5].amount, 'exact'));
        await expect(card('Gidişat')).toContainText(trendLine(trend));
        await expect(card('Gidişat').getByRole('img', { name: 'Toplam borcun aylara göre seyri' })).toBeVisible();
        const a = overviewModel(demo, ctx).analiz;
        const top = [...a.dagilim].sort((x, y) => y.share - x.share)[0];
        await expect(card('Borç dağılımı')).toContainText(`En büyük pay: borcunun %${Math.round(top.share * 100)} kadarı`);
        const bars = card('12 aylık ödeme yükü').getByRole('list', { name: 'Önümüzdeki 12 ayın en az ödemesi' });
        await expect(bars.getByRole('listitem')).toHaveCount(12);
        const heavy = a.aylar.filter((m) => m.heavy).length;
        await expect(bars.getByRole('listitem', { name: /sıkışık ay$/ })).toHaveCount(heavy);
        const costs = card('Faizin maliyeti').getByRole('button');
        await expect(costs).toHaveCount(a.siralama.length);
        await expect(costs.first()).toContainText(`bu ay ${plain(a.siralama[0].cost)}`);
        const owners = ownerUsage(demo, ctx);
        await expect(card('Kart doluluğu')).toContainText(`${owners[0].cards} kart · kullanılabilir ${plain(owners[0].available)}`);
        const bills = billsSummary(demo, ctx);
        await expect(card('Faturalar')).toContainText(amountText(bills.son12, 'exact'));
        await expect(card('Faturalar').getByRole('button')).toHaveCount(bills.faturalar.length);
        if (bills.artanlar.length)
            await expect(card('Faturalar')).toContainText('Kaçak ya da sayaç hatası olabilir.');
        await costs.first().click();
        await expect(page.getByRole('dialog')).toBeVisible();
        expect(errors).toEqual([]);
    });
    test('a debt that fell a fifth, one owner and no limits', async ({ page }) => {
        await openApp(page, { fixture: 'analiz' });
        await goTo(page, 'Analiz');
        await expect(page.getByRole('region', { name: 'Gidişat' })).toContainText('Son 3 ayda %20 azaldı');
        const usage = page.getByRole('region', { name: 'Kart doluluğu' });
        await expect(usage.locator('.sahip-halkalari > li')).toHaveCount(1);
        await expect(usage.locator('.kucuk-halka')).toHaveText('—');
        await expect(usage).toContainText('2 kartın limiti eksik');
        const bars = usage.getByRole('button');
        await expect(bars).toHaveCount(2);
        for (const bar of await bars.all())
            await expect(bar).toContainText('limit eksik');
    });
    test('an empty portfolio says so', async ({ page }) => {
        await openApp(page, { fixture: 'bos' });
        await closeWizard(page);
        await goTo(page, 'Analiz');
        await expect(page.getByText('Kayıt yok. Kart, kredi ya da düzenli ödeme ekleyince burada görünür.')).toBeVisible();
    });
    for (const theme of ['koyu', 'acik']) {
        test(`no serious accessibility violation, ${theme}`, async ({ page }) => {
            test.slow();
            await openApp(page, { theme });
            await goTo(page, 'Analiz');
            await expectAccessible(page);
        });
    }
});
