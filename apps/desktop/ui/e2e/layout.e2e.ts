import { expect, test, type Locator, type Page } from '@playwright/test';
import { goTo, openApp } from './support';

// Texts that must be read whole at the window's fixed widths (1280 and its minimum, 1024), with
// the demonstration portfolio: none is cut across or clipped at its top.

/** The elements of `texts` whose box cuts their text, each as its text and the sizes. */
async function clipped(texts: Locator): Promise<string[]> {
  return texts.evaluateAll((els) =>
    els
      .filter((el) => el.scrollWidth > el.clientWidth || el.scrollHeight > el.clientHeight)
      .map(
        (el) => `${el.textContent} ${el.scrollWidth}×${el.scrollHeight} in ${el.clientWidth}×${el.clientHeight}`,
      ),
  );
}

async function at(page: Page, width: number, height: number, tab: string) {
  await page.setViewportSize({ width, height });
  await openApp(page);
  await goTo(page, tab);
}

test.describe('layout at fixed widths', () => {
  for (const [width, height] of [
    [1280, 800],
    [1024, 680],
  ] as const) {
    test(`the deck strips show their last four digits, the card faces their names, at ${width}`, async ({
      page,
    }) => {
      await at(page, width, height, 'Kartlar');
      const numbers = page.locator('.deste-serit-no');
      await expect(numbers.first()).toHaveText(/•••• \d{4}/);
      expect(await clipped(numbers)).toEqual([]);
      // Inside the strip too: the number ends before the strip's text area does.
      const outside = await numbers.evaluateAll((els) =>
        els.filter((el) => {
          const strip = el.closest('.deste-serit')!;
          const pad = parseFloat(getComputedStyle(strip).paddingRight);
          return el.getBoundingClientRect().right > strip.getBoundingClientRect().right - pad + 0.5;
        }).length,
      );
      expect(outside).toBe(0);
      const faces = page.locator('.kart-yuzu').locator('.kart-banka, .kart-ad > span, .kart-ad > small');
      await expect(faces.filter({ hasText: 'İş Kartı' }).first()).toBeAttached();
      expect(await clipped(faces)).toEqual([]);
    });

    test(`the calendar's cells show their item names whole, at ${width}`, async ({ page }) => {
      await at(page, width, height, 'Takvim');
      const names = page.locator('.takvim-izgara .kalem-ad');
      await expect(names.first()).toBeVisible();
      // A long name may end in an ellipsis, but only after its first word or so (48 px, six
      // letters or more): never after two letters.
      const cut = await names.evaluateAll((els) =>
        els
          .filter((el) => el.scrollWidth > el.clientWidth && el.clientWidth < 48)
          .map((el) => `${el.textContent} ${el.clientWidth}`),
      );
      expect(cut).toEqual([]);
      expect(await clipped(page.locator('.hafta-gunu'))).toEqual([]);
    });
  }
});
