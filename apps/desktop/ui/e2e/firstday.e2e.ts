import { expect, test, type Page } from '@playwright/test';
import { shownData } from '../app/shown';
import { demoData } from '../demo/portfolio';
import {
  ALL_OWNERS,
  brokenRecords,
  cutDayTable,
  detailModel,
  makeContext,
  paymentList,
  setFxRate,
  setPaidCount,
  withCase,
  type AppData,
} from '../engine';
import { firstDayData } from '../test-support/preview/firstday.fixture';
import { expectAccessible, goTo, openApp, watchErrors } from './support';

// What a person meets on the first day, on the "ilkgun" portfolio and the demonstration one
// (today 2026-11-14); every figure is worked out with the engine from the same data.

const TODAY = '2026-11-14';
const ctx = makeContext(TODAY);
const first = shownData(firstDayData(), ctx, ALL_OWNERS);
const drawer = (page: Page) => page.getByRole('dialog');
const info = (page: Page, label: string) =>
  drawer(page).locator('.bilgiler > div').filter({ has: page.getByText(label, { exact: true }) }).locator('dd');
const infoOf = (d: AppData, id: string, label: string) =>
  detailModel(d, id, ctx)!.info.find((i) => i.label === label)!.value;

async function openRecord(page: Page, name: string) {
  await page.getByRole('combobox', { name: 'Ara' }).fill(name);
  await page.getByRole('option', { name: new RegExp(name.replace(/[()]/g, '\\$&')) }).first().click();
  await expect(drawer(page).getByRole('heading', { name, exact: true })).toBeVisible();
}

async function quickPayments(page: Page) {
  const dialog = page.getByRole('dialog');
  await expect(async () => {
    if (!(await dialog.isVisible())) await page.keyboard.press('Control+d');
    await expect(dialog.getByRole('searchbox', { name: 'Süz' })).toBeVisible({ timeout: 2000 });
  }).toPass({ timeout: 15_000 });
  return dialog;
}

test.describe('first day', () => {
  test('a record the engine cannot compute is named with its own error; the rest works', async ({ page }) => {
    const errors = watchErrors(page);
    await openApp(page, { fixture: 'ilkgun' });
    const [broken] = brokenRecords(firstDayData(), ctx);
    const notice = page.getByRole('region', { name: 'Hesaplanamayan kayıtlar' });
    await expect(notice).toContainText(`Buzdolabı · ${broken.message}`);
    await expect(page.getByRole('heading', { name: 'Bugün', level: 1 })).toBeVisible();
    await notice.getByRole('button', { name: 'Buzdolabı' }).click();
    await expect(drawer(page).getByRole('alert')).toContainText(`Neden: ${broken.message}`);
    await expect(drawer(page).getByRole('button', { name: 'Düzenle' })).toBeVisible();
    await page.keyboard.press('Escape');
    await goTo(page, 'Ödemeler');
    await expect(page.getByRole('region', { name: 'Hesaplanamayan kayıtlar' })).toBeVisible();
    expect(errors).toEqual([]);
  });

  test('the minimum paid on time is "Asgari ödendi"; a card entered today is not late', async ({ page }) => {
    await openApp(page, { fixture: 'ilkgun' });
    const list = paymentList(first, ctx);
    const atlas = list.find((r) => r.ref === 'atlas' && r.iso === '2026-10-15')!;
    expect([atlas.kalan, atlas.gecikti]).toEqual(['Asgari ödendi', false]);
    expect(list.filter((r) => r.ref === 'yeni' && r.gecikti)).toEqual([]);
    const dialog = await quickPayments(page);
    const rows = dialog.locator('.hizli-satir');
    await expect(rows.filter({ hasText: 'Atlas kartı' }).first()).toContainText('Asgari ödendi');
    await expect(rows.filter({ hasText: 'Yeni kart' }).filter({ hasText: 'gecikti' })).toHaveCount(0);
    await expect(rows.filter({ hasText: 'gecikti' })).toHaveCount(list.filter((r) => r.gecikti).length);
  });

  test('a varying bill shows one amount in its drawer and the lists, and paid months are paid', async ({ page }) => {
    await openApp(page, { fixture: 'ilkgun' });
    await openRecord(page, 'Su');
    const amount = infoOf(first, 'su', 'Tutar');
    expect(amount).toMatch(/\(yaklaşık\)$/);
    await expect(info(page, 'Tutar')).toHaveText(amount.replace(' (yaklaşık)', ' (yaklaşık)'));
    // August to October were paid on their days, below the average: only November is late
    const rows = paymentList(first, ctx).filter((r) => r.ref === 'su');
    expect(rows.filter((r) => r.gecikti).map((r) => r.iso)).toEqual(['2026-11-09']);
    const next = rows[0];
    await page.keyboard.press('Escape');
    const dialog = await quickPayments(page);
    await expect(dialog.locator('.hizli-satir').filter({ hasText: 'Su' }).first()).toContainText(
      next.tutar.replace(' (yaklaşık)', ''),
    );
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`a dollar debt gets its rate in the drawer, and grams keep their decimals (${theme})`, async ({ page }) => {
      await openApp(page, { theme, fixture: 'ilkgun' });
      await openRecord(page, 'Mehmet');
      await expect(info(page, 'TL karşılığı')).toHaveText('Kur eksik');
      await info(page, 'Kullanılan kur').getByRole('button').click();
      const form = drawer(page).getByRole('region', { name: 'Kuru güncelle' });
      await expect(form.getByLabel('1 USD (₺)')).toBeFocused();
      await expectAccessible(page);
      await form.getByLabel('1 USD (₺)').fill('41,50');
      await form.getByLabel('Geçerli olduğu gün').fill('2026-11-13');
      await form.getByRole('button', { name: 'Kaydet' }).click();
      const valued = shownData(
        setFxRate(firstDayData(), { unit: 'USD', rate_try: 4150, as_of: '2026-11-13', source: 'user' }),
        ctx,
        ALL_OWNERS,
      );
      await expect(info(page, 'TL karşılığı')).toHaveText(infoOf(valued, 'mehmet', 'TL karşılığı'));
      await expect(info(page, 'Kullanılan kur')).toHaveText(infoOf(valued, 'mehmet', 'Kullanılan kur'));
      await page.keyboard.press('Escape');
      await openRecord(page, 'Zeynep');
      await expect(info(page, 'Borç')).toHaveText('25,5 gr');
      await expect(drawer(page).getByRole('button', { name: 'Gram fiyatını güncelle' }).first()).toBeVisible();
    });
  }

  test('"Tamamını kapat" on a gold debt pays its grams, not a thousand times more', async ({ page }) => {
    await openApp(page);
    await openRecord(page, 'Zeynep (altın)');
    await drawer(page).getByRole('button', { name: 'Ödendi olarak işaretle' }).click();
    await drawer(page).getByRole('button', { name: 'Tamamını kapat' }).click();
    await expect(drawer(page).getByLabel('Ne kadar ödedin?')).toHaveValue('20');
    await drawer(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
    await expect(page.getByRole('dialog', { name: 'Kişiye borç ödemesi' })).toHaveCount(0);
    if (!(await drawer(page).getByRole('heading', { name: 'Zeynep (altın)' }).isVisible()))
      await openRecord(page, 'Zeynep (altın)');
    await expect(drawer(page).locator('.gecmis li').first()).toContainText('20 gr');
    await expect(info(page, 'Kalan')).toHaveText('0 gr');
  });

  test('"Geri al" in the drawer history undoes a payment, and says so', async ({ page }) => {
    await openApp(page);
    await openRecord(page, 'Elektrik');
    const row = drawer(page).locator('.gecmis li').first();
    const date = (await row.locator('.gecmis-tarih').textContent())!;
    await row.getByRole('button', { name: /geri al$/ }).click();
    const undone = drawer(page).locator('.gecmis li').filter({ hasText: ' · geri alındı' });
    await expect(undone).toHaveCount(1);
    await expect(undone).toContainText(date);
    await expect(undone.getByRole('button')).toHaveCount(0);
  });

  test('cut days say "Ayın 5\'i" with the right ending', async ({ page }) => {
    await openApp(page);
    await goTo(page, 'Kartlar');
    await page.getByRole('radio', { name: 'Kesim grupları' }).click();
    const days = cutDayTable(shownData(demoData(), ctx, ALL_OWNERS), ctx)
      .flatMap((g) => g.rows)
      .map((r) => r.day)
      .filter((d): d is number => d !== null);
    for (const d of new Set(days)) await expect(page.getByText(`Ayın ${withCase(d, 'possessive')}`).first()).toBeVisible();
  });
});

test.describe('an existing loan', () => {
  test('is entered with its paid installments; only the rest is late, and it reads back', async ({ page }) => {
    await openApp(page, { fixture: 'formlar' });
    await page.getByRole('button', { name: 'Ekle', exact: true }).first().click();
    await page.getByRole('dialog', { name: 'Ne eklemek istersin?' }).getByRole('button', { name: /^Kredi/ }).click();
    const form = page.getByRole('dialog', { name: 'Kredi ekle' });
    await form.getByRole('button', { name: 'İş', exact: true }).click();
    await form.getByLabel('Taksit tutarı', { exact: true }).fill('1.200');
    await form.getByLabel('İlk taksit tarihi', { exact: true }).fill('2026-06-20');
    await form.getByLabel('Taksit sayısı', { exact: true }).fill('24');
    await form.getByLabel('Ödenmiş taksit sayısı', { exact: true }).fill('25');
    await form.getByRole('button', { name: 'Krediyi ekle' }).click();
    await expect(page.locator('#ek-odenen-not')).toHaveText('Taksit sayısından büyük olamaz');
    await form.getByLabel('Ödenmiş taksit sayısı', { exact: true }).fill('4');
    await form.getByRole('button', { name: 'Krediyi ekle' }).click();
    await expect(drawer(page).getByRole('heading', { name: 'İş Bankası kredisi' })).toBeVisible();
    const data = await page.evaluate(() => (window as unknown as { __kaydedilen: AppData }).__kaydedilen);
    const id = data.portfolio.loans!.at(-1)!.id;
    await expect(info(page, 'Taksitler')).toHaveText(infoOf(data, id, 'Taksitler'));
    expect(infoOf(data, id, 'Taksitler')).toBe('4 / 24 ödendi');
    // the markers are what the engine writes for four paid installments
    const bare = { ...data, portfolio: { ...data.portfolio, payments: data.portfolio.payments!.filter((p) => !p.id.startsWith(`${id}|`)) } };
    expect(setPaidCount(bare, id, 4, TODAY).portfolio.payments).toEqual(data.portfolio.payments);
    const late = paymentList(shownData(data, ctx, ALL_OWNERS), ctx).filter((r) => r.ref === id && r.gecikti);
    expect(late.map((r) => r.iso)).toEqual(['2026-10-20']);
    await page.keyboard.press('Escape');
    const dialog = await quickPayments(page);
    await expect(dialog.locator('.hizli-satir').filter({ hasText: 'İş Bankası kredisi' }).filter({ hasText: 'gecikti' })).toHaveCount(late.length);
    await page.keyboard.press('Escape');
    await openRecord(page, 'İş Bankası kredisi');
    await drawer(page).getByRole('button', { name: 'Düzenle' }).click();
    await expect(page.getByRole('dialog', { name: 'Kredi düzenle' }).getByLabel('Ödenmiş taksit sayısı', { exact: true })).toHaveValue('4');
  });
});
