import { expect, test, type Locator, type Page } from '@playwright/test';
import { shownData } from '../app/shown';
import { calendarData } from '../test-support/preview/index';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import {
  ALL_OWNERS,
  calendarGrid,
  calendarUpcoming,
  daySummaryText,
  formatMoney,
  makeContext,
  monthsProjection,
  rowTexts,
  withoutTrash,
} from '../engine';
import { closeWizard, expectAccessible, goTo, openApp, watchErrors, type Theme } from './support';

// The calendar test portfolio (?fixture=takvim), today 2026-11-14: four bills on the 18th, bills
// moved off Saturday 1 August and Saturday 3 October, a card cut on Sunday the 22nd.
const ctx = makeContext('2026-11-14');
const aktif = shownData(calendarData(), ctx, ALL_OWNERS);
const november = calendarGrid(aktif, ctx, { view: 'ay', month: '2026-11' }, 'tumu');
const cellModel = (date: string) => november.cells.find((c) => c.date === date)!;

const grid = (page: Page) =>
  page.getByRole('group', { name: 'Ay görünümü; günler arasında ok tuşlarıyla gezilir' });
const cell = (page: Page, date: string) => grid(page).locator(`[data-date="${date}"]`);
const popover = (page: Page) => page.locator('.gun-kutusu');
const title = (page: Page) => page.locator('.ay-basligi');
const panel = (page: Page) => page.getByRole('region', { name: 'Takvim' });

async function openCalendar(page: Page, options: { theme?: Theme; fixture?: string } = {}) {
  await openApp(page, { fixture: 'takvim', ...options });
  if (options.fixture === 'bos') await closeWizard(page);
  await goTo(page, 'Takvim');
}

/** The popover's box lies beside the cell (left or right as asked) and inside the panel. */
async function expectBeside(page: Page, target: Locator, side: 'left' | 'right') {
  const box = (await popover(page).boundingBox())!;
  const c = (await target.boundingBox())!;
  const panel = (await page.locator('.takvim-paneli').boundingBox())!;
  if (side === 'right') expect(box.x).toBeGreaterThanOrEqual(c.x + c.width);
  else expect(box.x + box.width).toBeLessThanOrEqual(c.x);
  expect(box.x).toBeGreaterThanOrEqual(panel.x);
  expect(box.x + box.width).toBeLessThanOrEqual(panel.x + panel.width);
}

test.describe('calendar screen', () => {
  test('a crowded day: two rows and "+2 ödeme", names and figures from the engine', async ({ page }) => {
    const errors = watchErrors(page);
    await openCalendar(page);
    await expect(title(page)).toHaveText('Kasım 2026');
    const crowded = cell(page, '2026-11-18');
    await expect(crowded.locator('.kalem')).toHaveText(['Elektrik₺640', 'Su₺180', '+2 ödeme']);
    await expect(crowded).toHaveAccessibleName(cellModel('2026-11-18').name);
    await expect(crowded).toContainText('Toplam ₺1.270');
    // The month's default day is the first day with rows after today: it is selected.
    await expect(crowded).toHaveAttribute('aria-pressed', 'true');
    await expect(cell(page, '2026-11-14')).toHaveAttribute('aria-current', 'date');
    await expect(cell(page, '2026-11-22')).toHaveAccessibleName('22 Kasım Pazar, 1 hesap kesimi');

    await crowded.click();
    const pop = page.getByRole('dialog', { name: '18 Kasım Çarşamba ayrıntısı' });
    await expect(pop).toBeVisible();
    const group = cellModel('2026-11-18').group!;
    await expect(pop).toContainText(daySummaryText(group));
    for (const r of group.rows)
      await expect(pop.getByRole('button', { name: rowTexts(r, ctx.today).name })).toBeVisible();
    await expect(pop.getByRole('button', { name: 'Elektrik ödendi olarak işaretle' })).toBeVisible();
    await expect(pop.getByRole('button', { name: /^Telefon,/ })).toHaveAttribute('aria-label', /Tutar eksik, Bu ödemenin tutarını gir/);
    await expectBeside(page, crowded, 'right');
    // Pressing the selected day again closes its popover.
    await crowded.click();
    await expect(pop).toBeHidden();
    expect(errors).toEqual([]);
  });

  test('the seven-day strip opens the day with its popover', async ({ page }) => {
    await openApp(page, { fixture: 'takvim' });
    const strip = page.getByRole('list', { name: 'Önümüzdeki 7 gün' }).getByRole('button');
    await strip.nth(4).click();
    await expect(page.getByRole('heading', { level: 1, name: 'Takvim' })).toBeVisible();
    const opened = page.getByRole('dialog', { name: '18 Kasım Çarşamba ayrıntısı' });
    await expect(opened).toBeVisible();
    await expect(cell(page, '2026-11-18')).toHaveAttribute('aria-pressed', 'true');
    // It takes the focus, so Escape closes it and leaves the focus on its day.
    await expect(opened).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(opened).toHaveCount(0);
    await expect(cell(page, '2026-11-18')).toBeFocused();
    // The request is taken once: coming back through the menu starts on the month again.
    await goTo(page, 'Bugün');
    await goTo(page, 'Takvim');
    await expect(popover(page)).toHaveCount(0);
    // A day of another month: its month is shown.
    await goTo(page, 'Bugün');
    await strip.nth(6).click();
    await expect(title(page)).toHaveText('Kasım 2026');
    await expect(page.getByRole('dialog', { name: '20 Kasım Cuma ayrıntısı' })).toContainText('Bu gün ödeme yok');
  });

  test('holidays and moved due dates: half day, "\'e" in October, "\'a" in August', async ({ page }) => {
    await openCalendar(page);
    await page.getByRole('button', { name: 'Önceki ay' }).click();
    await expect(title(page)).toHaveText('Ekim 2026');
    await expect(panel(page).getByRole('button', { name: 'Bugün' })).toBeVisible();
    const eve = cell(page, '2026-10-28');
    await expect(eve.locator('.tatil-etiketi')).toHaveText('Yarım gün');
    await expect(eve).toHaveClass(/hucre-yarim-tatil/);
    await eve.click();
    await expect(popover(page)).toContainText(
      "Cumhuriyet Bayramı arifesi (13.00'ten sonra) · yarım gün, bankalar öğleden sonra kapalı",
    );
    // The popover covers the next cell: Escape first.
    await page.keyboard.press('Escape');
    await cell(page, '2026-10-29').click();
    await expect(popover(page)).toContainText('Cumhuriyet Bayramı · resmî tatil, bankalar kapalı');
    await cell(page, '2026-10-05').click();
    await expect(popover(page)).toContainText("3 Ekim Cumartesi · vade 5 Ekim'e kaydı");

    // The month picker: August of the same year.
    await title(page).click();
    const picker = page.getByRole('dialog', { name: 'Ay seç' });
    await expect(picker.getByRole('button', { name: 'Eki', exact: true })).toHaveAttribute('aria-pressed', 'true');
    await expect(picker.getByRole('button', { name: 'Kas', exact: true })).toHaveAttribute('aria-current', 'date');
    await picker.getByRole('button', { name: 'Ağu', exact: true }).click();
    await expect(picker).toBeHidden();
    await expect(title(page)).toHaveText('Ağustos 2026');
    await cell(page, '2026-08-03').click();
    await expect(popover(page)).toContainText("1 Ağustos Cumartesi · vade 3 Ağustos'a kaydı");

    await title(page).click();
    await page.keyboard.press('Escape');
    await expect(picker).toBeHidden();
    await expect(title(page)).toBeFocused();
    await title(page).click();
    await picker.getByRole('button', { name: 'Sonraki yıl' }).click();
    await expect(picker).toContainText('2027');
    await picker.getByRole('button', { name: 'Bu aya dön' }).click();
    await expect(title(page)).toHaveText('Kasım 2026');
    await expect(panel(page).getByRole('button', { name: 'Bugün' })).toHaveCount(0);
  });

  test('"Kesimler" hides payments and the status legend', async ({ page }) => {
    await openCalendar(page);
    const chips = page.getByRole('group', { name: 'Süzgeç' });
    await chips.getByRole('button', { name: 'Kesimler' }).click();
    await expect(chips.getByRole('button', { name: 'Kesimler' })).toHaveAttribute('aria-pressed', 'true');
    await expect(grid(page).locator('.kalem')).toHaveCount(0);
    await expect(page.locator('.lejant')).toHaveText('hesap kesimi resmî tatil');
    await cell(page, '2026-11-16').click();
    await expect(popover(page)).toContainText('Bu gün hesap kesimi yok');
    const cut = cell(page, '2026-11-22');
    await cut.click();
    const cuts = popover(page).getByRole('region', { name: 'Hesap kesimleri' });
    await expect(cuts.getByRole('heading', { name: 'Hesap kesimi' })).toBeVisible();
    await expect(cuts).toContainText('Bonus•••• 4417');
    // Sunday is the grid's last column: the popover opens to the left of the cell.
    await expectBeside(page, cut, 'left');

    await chips.getByRole('button', { name: 'Ödenenler' }).click();
    await expect(grid(page).locator('.kalem')).toHaveText(['Dizi aboneliği₺230']);
    await expect(grid(page).locator('.kesim-isareti')).toHaveCount(0);
  });

  test('keyboard: Tab into the grid, arrows, Enter and Escape', async ({ page }) => {
    await openCalendar(page);
    await page.getByRole('group', { name: 'Süzgeç' }).getByRole('button', { name: 'Ödenenler' }).focus();
    await page.keyboard.press('Tab');
    await expect(cell(page, '2026-11-18')).toBeFocused();
    for (const key of ['ArrowLeft', 'ArrowDown', 'ArrowRight', 'ArrowUp', 'ArrowUp']) await page.keyboard.press(key);
    await expect(cell(page, '2026-11-11')).toBeFocused();
    await expect(cell(page, '2026-11-11')).toHaveAttribute('aria-pressed', 'true');
    await expect(cell(page, '2026-11-11')).toHaveAttribute('tabindex', '0');
    await page.keyboard.press('Enter');
    await expect(page.getByRole('dialog', { name: '11 Kasım Çarşamba ayrıntısı' })).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(popover(page)).toHaveCount(0);
    await expect(cell(page, '2026-11-11')).toBeFocused();

    // Arrows stop at the month's edges.
    await cell(page, '2026-11-30').click();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await expect(cell(page, '2026-11-30')).toBeFocused();
    await expect(cell(page, '2026-11-30')).toHaveAttribute('aria-pressed', 'true');
    // Escape from inside the popover returns to the cell too.
    await page.keyboard.press('Tab');
    await expect(popover(page).getByRole('button', { name: 'Kapat' })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(cell(page, '2026-11-30')).toBeFocused();
  });

  test('two weeks across a month boundary', async ({ page }) => {
    await openCalendar(page);
    await page.getByRole('radio', { name: '2 Hafta' }).click();
    await expect(page.locator('.aralik-basligi')).toHaveText('9 – 22 Kasım 2026');
    await expect(cell(page, '2026-11-14')).toHaveAttribute('aria-pressed', 'true');
    await page.getByRole('button', { name: 'Sonraki iki hafta' }).click();
    await expect(page.locator('.aralik-basligi')).toHaveText('23 Kasım – 6 Aralık 2026');
    await expect(grid(page).locator('[data-date]')).toHaveCount(14);
    await expect(cell(page, '2026-11-23').locator('.hucre-no')).toHaveText('23 Kas');
    await expect(cell(page, '2026-12-01').locator('.hucre-no')).toHaveText('1 Ara');
    await expect(cell(page, '2026-11-24').locator('.hucre-no')).toHaveText('24');
    await expect(cell(page, '2026-11-23')).toHaveAttribute('aria-pressed', 'true');
    await expect(page.getByRole('region', { name: 'Ajanda' })).toContainText(
      '23 Kasım Pazartesi itibarıyla 15 gün · başka güne tıklayınca oradan başlar',
    );
    await panel(page).getByRole('button', { name: 'Bugün' }).click();
    await expect(page.locator('.aralik-basligi')).toHaveText('9 – 22 Kasım 2026');
  });

  test('the 60-day list and its empty texts', async ({ page }) => {
    await openCalendar(page);
    await page.getByRole('radio', { name: 'Liste' }).click();
    await expect(page.getByRole('heading', { name: 'Önümüzdeki 60 gün' })).toBeVisible();
    const list = calendarUpcoming(aktif, ctx, 'tumu');
    const late = page.getByRole('region', { name: 'Gecikenler' });
    await expect(late.getByRole('listitem')).toHaveCount(list.overdue.length * 1);
    await expect(page.locator('.liste-gunu h3')).toHaveText(
      list.days.map((d) => d.date).map((d) => new RegExp(`^${Number(d.slice(8))} `)),
    );
    await expect(page.getByRole('region', { name: 'Ajanda' })).toHaveCount(0);
    await page.getByRole('group', { name: 'Süzgeç' }).getByRole('button', { name: 'Ödenenler' }).click();
    await expect(page.getByText('Önümüzdeki 60 günde ödenmiş kayıt yok')).toBeVisible();
  });

  test('empty texts of every filter', async ({ page }) => {
    await openCalendar(page, { fixture: 'bos' });
    await page.getByRole('radio', { name: 'Liste' }).click();
    const chips = page.getByRole('group', { name: 'Süzgeç' });
    for (const [chip, text] of [
      ['Tümü', 'Önümüzdeki 60 günde ödeme ya da kesim yok'],
      ['Ödemeler', 'Önümüzdeki 60 günde ödeme yok'],
      ['Kesimler', 'Önümüzdeki 60 günde hesap kesimi yok'],
      ['Gecikenler', 'Geciken ödeme yok'],
      ['Ödenenler', 'Önümüzdeki 60 günde ödenmiş kayıt yok'],
    ]) {
      await chips.getByRole('button', { name: chip }).click();
      await expect(page.getByText(text, { exact: true })).toBeVisible();
    }
    await page.getByRole('radio', { name: 'Ay' }).click();
    await expect(page.getByRole('region', { name: 'Ajanda' })).toContainText(
      '14 Kasım Cumartesi itibarıyla 15 günde kayıt yok',
    );
  });

  test('a heavy month of the demonstration portfolio says so, with a normal month beside it', async ({ page }) => {
    const demoCtx = makeContext(DEMO_TODAY);
    const demo = shownData(withoutTrash(demoData()), demoCtx, ALL_OWNERS);
    const projection = monthsProjection(demo.portfolio, demoCtx);
    const heavy = projection.heavy.heavy_months![0];
    const grid = calendarGrid(demo, demoCtx, { view: 'ay', month: heavy }, 'tumu', projection);
    const compact = (n: number, estimated = false) => formatMoney(n, { style: 'compact', estimated });
    await openApp(page);
    await goTo(page, 'Takvim');
    await expect(panel(page).locator('.yogun-ay')).toHaveCount(0);
    await page.getByRole('button', { name: 'Sonraki ay' }).click();
    await expect(title(page)).toHaveText('Aralık 2026');
    await expect(panel(page).locator('.yogun-ay')).toHaveText(
      `Yoğun ay · ${compact(grid.heavy!.total, grid.heavy!.estimated_part > 0)}` +
        `Normal bir ay ${compact(projection.heavy.positive_median!)}`,
    );
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`no serious accessibility violation (${theme})`, async ({ page }) => {
      await openCalendar(page, { theme });
      await cell(page, '2026-11-18').click();
      await expect(popover(page)).toBeVisible();
      await expectAccessible(page);
      await page.getByRole('radio', { name: 'Liste' }).click();
      await expectAccessible(page);
    });
  }
});
