import { expect, test } from '@playwright/test';
import { expectAccessible, goTo, openApp, watchErrors } from './support';

test.describe('application shell', () => {
  test('the preview shows the demonstration portfolio and keeps only preferences', async ({
    page,
  }) => {
    const errors = watchErrors(page);
    await openApp(page);
    await expect(page).toHaveTitle('Pelundo');
    await expect(page.getByText('Cumartesi, 14 Kasım')).toBeVisible();
    const owner = page.getByRole('complementary').getByRole('combobox', { name: 'Profil' });
    await expect(owner.getByRole('option')).toHaveText(['Tümü', 'Kişisel', 'Örnek Ltd.']);
    await owner.selectOption({ label: 'Örnek Ltd.' });
    await goTo(page, 'Hareketler');
    await page.reload();
    // Tab and owner filter start over; nothing the page held survives.
    await expect(page.getByRole('heading', { level: 1, name: 'Bugün' })).toBeVisible();
    await expect(owner).toHaveValue('tumu');
    expect(errors).toEqual([]);
  });

  test('shortcuts: search, sidebar, and Ctrl+B typed in a field', async ({ page }) => {
    await openApp(page);
    const search = page.getByRole('combobox', { name: 'Ara' });
    await page.keyboard.press('Control+k');
    await expect(search).toBeFocused();

    await search.press('Control+b');
    await expect(page.getByRole('button', { name: 'Menüyü daralt' })).toBeVisible();

    await page.getByRole('heading', { level: 1 }).click();
    await page.keyboard.press('Control+b');
    const expand = page.getByRole('button', { name: 'Menüyü genişlet' });
    await expect(expand).toHaveAttribute('aria-expanded', 'false');
    await expect(
      page.getByRole('navigation', { name: 'Ana menü' }).getByRole('button', { name: 'Ödemeler' }),
    ).toHaveAttribute('title', 'Ödemeler');
    await page.reload();
    await expect(expand).toBeVisible();
    await expand.click();
    await expect(page.getByRole('button', { name: 'Menüyü daralt' })).toHaveAttribute(
      'title',
      'Menüyü daralt (Ctrl+B)',
    );
  });

  test('theme "sistem" follows the system scheme without a restart', async ({ page }) => {
    await page.emulateMedia({ colorScheme: 'dark' });
    await openApp(page, { theme: 'koyu' });
    const root = page.locator('html');
    await expect(root).toHaveAttribute('data-theme', 'dark');
    await page.getByRole('radio', { name: 'Sistem' }).click();
    await page.emulateMedia({ colorScheme: 'light' });
    await expect(root).toHaveAttribute('data-theme', 'light');
    await page.emulateMedia({ colorScheme: 'dark' });
    await expect(root).toHaveAttribute('data-theme', 'dark');
    await page.getByRole('radio', { name: 'Açık' }).click();
    await page.emulateMedia({ colorScheme: 'dark' });
    await expect(root).toHaveAttribute('data-theme', 'light');
    await page.reload();
    await expect(root).toHaveAttribute('data-theme', 'light');
    await expect(page.getByRole('radio', { name: 'Açık' })).toHaveAttribute('aria-checked', 'true');
    // a system that states no preference gets the light theme
    await page.getByRole('radio', { name: 'Sistem' }).click();
    await page.emulateMedia({ colorScheme: 'no-preference' });
    await expect(root).toHaveAttribute('data-theme', 'light');
    await page.reload();
    await expect(root).toHaveAttribute('data-theme', 'light');
  });

  test('search: keyboard path, no result, escape', async ({ page }) => {
    await openApp(page);
    const search = page.getByRole('combobox', { name: 'Ara' });
    await page.keyboard.press('Control+k');
    await search.pressSequentially('kart');
    const list = page.getByRole('listbox', { name: 'Arama sonuçları' });
    await expect(list).toBeVisible();
    const options = list.getByRole('option');
    await expect(options.first()).toHaveAttribute('aria-selected', 'true');
    await search.press('ArrowDown');
    await expect(options.nth(1)).toHaveAttribute('aria-selected', 'true');
    await search.press('ArrowUp');
    await search.press('ArrowUp');
    await expect(options.first()).toHaveAttribute('aria-selected', 'true');
    const count = await options.count();
    for (let i = 0; i < count + 2; i++) await search.press('ArrowDown');
    await expect(options.last()).toHaveAttribute('aria-selected', 'true');
    await search.press('x');
    await expect(page.getByText('“kartx” için sonuç yok')).toBeVisible();
    await search.press('Escape');
    await expect(search).toHaveValue('');
    await expect(search).toBeFocused();
    await search.press('Escape');
    await expect(search).not.toBeFocused();
    await expect(search).toHaveAttribute('aria-expanded', 'false');

    await page.keyboard.press('Control+k');
    await search.pressSequentially('bonus');
    await expect(options.first()).toContainText('Bonus');
    await search.press('Enter');
    await expect(search).toHaveValue('');
    await expect(list).toBeHidden();
    // the drawer it opened gives the focus back to the box when it closes
    const drawer = page.getByRole('dialog');
    await expect(drawer).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(drawer).toHaveCount(0);
    await expect(search).toBeFocused();
  });

  test('a tab change scrolls the page to the top', async ({ page }) => {
    await page.setViewportSize({ width: 1024, height: 680 });
    await openApp(page);
    const column = page.locator('.ana-sutun');
    await column.evaluate((el) => el.scrollTo({ top: 600 }));
    await goTo(page, 'Hareketler');
    expect(await column.evaluate((el) => el.scrollTop)).toBe(0);
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`no serious accessibility violation in the ${theme} theme`, async ({ page }) => {
      test.slow();
      await openApp(page, { theme });
      await expectAccessible(page);
      await page.keyboard.press('Control+k');
      await page.getByRole('combobox', { name: 'Ara' }).pressSequentially('kart');
      await expectAccessible(page);
      await page.keyboard.press('Escape');
      for (const tab of ['Ödemeler', 'Hareketler']) {
        await goTo(page, tab);
        await expectAccessible(page);
      }
      await openApp(page, { theme, fixture: 'bos' });
      await expectAccessible(page);
    });
  }
});
