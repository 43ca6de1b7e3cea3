import { expect, test, type Page } from '@playwright/test';
import { cardsData } from '../test-support/preview/cards.fixture';
import { shownData } from '../app/shown';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import {
  withCase,
  ALL_OWNERS,
  advisorModel,
  cutDayTable,
  makeContext,
  overviewModel,
  withTaxProfile,
  withoutTrash,
} from '../engine';
import { withoutMarker } from '../screens/kit/Amount';
import { expectAccessible, goTo, openApp, watchErrors } from './support';

const ctx = makeContext(DEMO_TODAY);
const demo = shownData(withoutTrash(demoData()), ctx, ALL_OWNERS);
const fixture = cardsData();

const calculator = (page: Page) => page.locator('#hesaplayici');
const viewChoice = (page: Page, name: string) =>
  page.getByRole('radiogroup', { name: 'Görünüm' }).getByRole('radio', { name });

test.describe('Cards screen', () => {
  test('"Vade bul" from Today lands on the calculator with the amount field focused', async ({ page }) => {
    const errors = watchErrors(page);
    await openApp(page);
    await page.getByRole('button', { name: 'Vade bul' }).first().click();
    await expect(page.getByRole('heading', { level: 1, name: 'Kartlar' })).toBeVisible();
    const amount = calculator(page).getByRole('textbox', { name: 'Tutar' });
    await expect(amount).toBeFocused();
    await expect(calculator(page)).toBeInViewport();
    expect(errors).toEqual([]);
  });

  test('the calculator ranks the demonstration cards as the engine does', async ({ page }) => {
    await openApp(page);
    await goTo(page, 'Kartlar');
    await calculator(page).getByRole('textbox', { name: 'Tutar' }).fill('₺ 5.000');
    const model = advisorModel(demo, ctx, { amount: 500_000 });
    const ranked = calculator(page).getByRole('list', { name: 'En uzun vadeli kartlar' }).getByRole('listitem');
    await expect(ranked).toHaveCount(Math.min(3, model.options.length));
    for (const [i, o] of model.options.slice(0, 3).entries()) {
      const item = ranked.nth(i);
      await expect(item).toContainText(i === 0 ? 'En uzun vade' : `${i + 1}. seçenek`);
      await expect(item).toContainText(`${o.days} gün`);
      await expect(item).toContainText(`Kesim ${o.statement}`);
      await expect(item).toContainText(`Son ödeme ${o.due}`);
      await expect(item).toContainText(`Kullanılabilir ${withoutMarker(o.available).text}`);
      await expect(item).toContainText(`→ ${withoutMarker(o.after).text}`);
      await expect(item.getByRole('img', { name: `Kesime ${o.cut} gün, son ödemeye ${o.days} gün` })).toBeVisible();
    }
    for (const e of model.excluded) await expect(calculator(page)).toContainText(e.reason);

    await calculator(page).getByRole('textbox', { name: 'Tutar' }).fill('abc');
    await expect(calculator(page).getByRole('textbox', { name: 'Tutar' })).toHaveAttribute('aria-invalid', 'true');
    await expect(ranked).toHaveCount(Math.min(3, advisorModel(demo, ctx, { amount: null }).options.length));
  });

  test('an amount above every limit excludes every card with its free limit', async ({ page }) => {
    await openApp(page, { fixture: 'kartlar' });
    await page.getByRole('textbox', { name: 'Tutar' }).fill('1.000.000');
    await expect(page.getByRole('region', { name: 'Hangi kartla harcamalı?' })).toContainText(
      'Bu tutara limiti yeten kart yok',
    );
    await goTo(page, 'Kartlar');
    await calculator(page).getByRole('textbox', { name: 'Tutar' }).fill('1.000.000');
    await expect(calculator(page)).toContainText('Bu tutar için limiti yeten kart yok.');
    const excluded = calculator(page).getByRole('region', { name: 'Hesaba girmeyen kartlar' }).getByRole('listitem');
    const model = advisorModel(fixture, ctx, { amount: 100_000_000 });
    await expect(excluded).toHaveCount(model.excluded.length);
    for (const [i, e] of model.excluded.entries()) await expect(excluded.nth(i)).toHaveText(`${e.name}${e.reason}`);
    await expect(excluded.filter({ hasText: 'limit yetmiyor (kullanılabilir yaklaşık ₺' })).toHaveCount(
      model.excluded.length - 1,
    );
    await expect(excluded.filter({ hasText: 'Eski' })).toContainText('pasif kart');
  });

  test('the cut-day table highlights every card that ties and groups day 3 under days 1 to 7', async ({ page }) => {
    await openApp(page, { fixture: 'kartlar' });
    await goTo(page, 'Kartlar');
    await viewChoice(page, 'Kesim grupları').click();
    const table = page.getByRole('table');
    const groups = cutDayTable(fixture, ctx);
    for (const g of groups) await expect(table).toContainText(`${g.title} · ${g.rows.length} kart`);
    const best = table.locator('tr[data-best]');
    await expect(best).toHaveCount(2);
    await expect(best.nth(0)).toContainText('Beta');
    await expect(best.nth(1)).toContainText('Gamma Ticari');
    await expect(best.nth(0)).toContainText('39 gün');
    const firstGroup = table.locator('tbody').first();
    await expect(firstGroup).toContainText("Ayın 1-7'si arası kesim · 1 kart");
    await expect(firstGroup).toContainText(`Ayın ${withCase(3, 'possessive')}`);
    expect(withCase(3, 'possessive')).toBe("3'ü");
    await expect(table.getByRole('row', { name: /Eski/ })).toHaveClass(/soluk-satir/);
    await expect(page.getByText('Vade: bugün harcarsan son ödemeye kalan gün. En uzun vade yeşil.')).toBeVisible();
  });

  test('"Ticari" hides personal cards and their supplementary cards everywhere', async ({ page }) => {
    await openApp(page, { fixture: 'kartlar' });
    await goTo(page, 'Kartlar');
    await page.getByRole('radiogroup', { name: 'Tür' }).getByRole('radio', { name: 'Ticari' }).click();
    const decks = page.getByRole('region', { name: /kartları$/ });
    await expect(decks).toHaveCount(1);
    await expect(decks).toHaveAccessibleName('Firma kartları');
    await expect(decks).toContainText('2 kart');
    const summary = overviewModel(withTaxProfile(fixture, 'commercial'), ctx).kartOzeti!;
    const block = page.getByRole('region', { name: 'Kart özeti' });
    await expect(block).toContainText(withoutMarker(summary.limit).text);
    await expect(block).toContainText(withoutMarker(summary.debt).text);
    await viewChoice(page, 'Kesim grupları').click();
    await expect(page.getByRole('table').locator('tbody tr:not(.grup-satiri)')).toHaveCount(1);
    for (const name of ['Alfa', 'Beta', 'Beta Ek', 'Delta']) await expect(page.getByRole('main')).not.toContainText(name);
    const ranked = calculator(page).getByRole('list', { name: 'En uzun vadeli kartlar' }).getByRole('listitem');
    await expect(ranked).toHaveCount(1);
  });

  test('a deck brings a card to the front and marks full and high usage', async ({ page }) => {
    await openApp(page, { fixture: 'kartlar' });
    await goTo(page, 'Kartlar');
    const deck = page.getByRole('region', { name: 'Ben kartları' });
    await deck.getByRole('button', { name: 'Epsilon kartını öne al' }).click();
    await expect(deck.getByRole('button', { name: 'Epsilon ayrıntısı' })).toBeVisible();
    await expect(deck.getByRole('meter', { name: 'Doluluk %100' })).toBeVisible();
    await expect(deck.locator('.deste-metre.dolu')).toHaveCount(1);
    await deck.getByRole('button', { name: 'Delta kartını öne al' }).click();
    await expect(deck.locator('.deste-metre.yuksek')).toHaveCount(1);
    await deck.getByRole('button', { name: 'Beta Ek kartını öne al' }).click();
    await expect(deck).toContainText('Ek kart; harcamalar ana kartın ekstresinde');
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`no serious accessibility violation, ${theme}`, async ({ page }) => {
      test.slow();
      await openApp(page, { theme, fixture: 'kartlar' });
      await expectAccessible(page);
      await goTo(page, 'Kartlar');
      await calculator(page).getByRole('textbox', { name: 'Tutar' }).fill('5000');
      await expectAccessible(page);
      await viewChoice(page, 'Kesim grupları').click();
      await expectAccessible(page);
    });
  }
});
