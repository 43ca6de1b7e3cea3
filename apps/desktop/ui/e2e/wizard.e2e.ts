import { expect, test, type Page } from '@playwright/test';
import { expectAccessible as axeCheck, openApp, watchErrors } from './support';

// A layer fades in when it opens: colours are measured once no animation runs.
async function expectAccessible(page: Page) {
  await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'));
  await axeCheck(page);
}

// The setup wizard and the guided tour in the preview.

const wizard = (page: Page) => page.locator('.modal.sihirbaz');
const setup = (page: Page) =>
  page.evaluate(() => JSON.parse(localStorage.getItem('tessarin.kurulum') ?? 'null'));
const step = (page: Page, name: string) =>
  wizard(page).getByRole('list', { name: 'Adımlar' }).getByRole('button', { name });

test.describe('setup wizard', () => {
  test('a first start of an empty portfolio opens it over Today; later it resumes at the stored step', async ({ page }) => {
    const errors = watchErrors(page);
    await openApp(page, { fixture: 'bos' });
    await expect(page.getByRole('dialog', { name: "Pelundo'ya hoş geldin" })).toBeVisible();
    await expect(page.getByRole('heading', { level: 1, name: 'Bugün' })).toBeAttached();
    await expect(wizard(page).getByText('1 / 6')).toBeVisible();
    await wizard(page).getByRole('button', { name: 'Başlayalım' }).click();
    await expect(page.getByRole('dialog', { name: 'Kartların kimin adına?' })).toBeVisible();
    await expect(step(page, 'Hoş geldin')).toContainText('✓');
    await expect(step(page, 'Profiller')).toHaveAttribute('aria-current', 'step');
    await wizard(page).getByRole('button', { name: 'İleri' }).click();
    await wizard(page).getByRole('button', { name: 'Sonra devam et' }).click();
    await expect(wizard(page)).toHaveCount(0);
    expect(await setup(page)).toEqual({ adim: 2, bitti: false });

    await page.getByRole('button', { name: 'Kuruluma devam' }).click();
    await expect(page.getByRole('dialog', { name: 'Kartlarını ekle' })).toBeVisible();
    await page.keyboard.press('Escape');
    // "Gizle" marks the setup finished: the next start opens no wizard.
    await page.getByRole('button', { name: 'Gizle' }).click();
    expect(await setup(page)).toEqual({ adim: 2, bitti: true });
    await page.reload();
    await expect(page.getByRole('heading', { level: 1, name: 'Bugün' })).toBeVisible();
    await expect(wizard(page)).toHaveCount(0);
    expect(errors).toEqual([]);
  });

  test('owners, the card table, the statement table, other debts and finishing', async ({ page }) => {
    await openApp(page, { fixture: 'bos' });
    const w = wizard(page);
    await step(page, 'Profiller').click();
    await w.getByRole('textbox', { name: 'Profil adı' }).fill('Atlas Lojistik');
    await w.getByRole('textbox', { name: 'Profil adı' }).press('Enter');
    await expect(w.getByRole('listitem').filter({ hasText: 'Atlas Lojistik' })).toBeVisible();
    await expect(w.getByRole('textbox', { name: 'Profil adı' })).toHaveValue('');

    await w.getByRole('button', { name: 'İleri' }).click();
    await expect(w.getByRole('combobox', { name: /\. kart banka$/ })).toHaveCount(3);
    await expect(w.getByRole('button', { name: 'Kart ekle' })).toBeDisabled();
    await w.getByRole('combobox', { name: '3. kart banka' }).selectOption({ label: 'Yapı Kredi' });
    await expect(w.getByRole('combobox', { name: /\. kart banka$/ })).toHaveCount(4);
    await expect(w.getByRole('textbox', { name: '3. kart adı' })).toHaveAttribute('placeholder', 'Yapı Kredi');
    await expect(w.getByRole('combobox', { name: '4. kart profili' })).toBeVisible();
    await w.getByRole('textbox', { name: '1. kart adı' }).fill('Bonus');
    await w.getByRole('textbox', { name: '3. kart kesim günü' }).fill('11');
    await w.getByRole('textbox', { name: '3. kart son ödeme günü' }).fill('35');
    await w.getByRole('button', { name: '2 kartı ekle' }).click();
    await expect(w.getByRole('alert').getByRole('listitem')).toHaveText([
      '1. satır: Banka seç',
      '3. satır: Son ödeme günü: 1 ile 31 arasında bir gün yaz',
    ]);
    await expect(page.getByText('kart eklendi')).toHaveCount(0);

    await w.getByRole('combobox', { name: '1. kart banka' }).selectOption({ label: 'Türkiye Finans' });
    await w.getByRole('textbox', { name: '1. kart adı' }).fill('');
    for (const n of [1, 2]) {
      if (n === 2) await w.getByRole('combobox', { name: '2. kart banka' }).selectOption({ label: 'Akbank' });
      await w.getByRole('textbox', { name: `${n}. kart kesim günü` }).fill('5');
      await w.getByRole('textbox', { name: `${n}. kart son ödeme günü` }).fill('15');
    }
    await w.getByRole('textbox', { name: '3. kart son ödeme günü' }).fill('21');
    await w.getByRole('combobox', { name: '3. kart profili' }).selectOption({ label: 'Atlas Lojistik' });
    await w.getByRole('button', { name: '3 kartı ekle' }).click();
    await expect(w.getByRole('status')).toHaveText('3 kart eklendi. Sıradaki adımda son ekstrelerini girebilirsin.');
    await expect(w.getByText('3 kart ekli. Yenilerini aşağıdan ekleyebilirsin.')).toBeVisible();
    await expect(w.getByRole('combobox', { name: /\. kart banka$/ })).toHaveCount(3);

    await w.getByRole('button', { name: 'İleri' }).click();
    await expect(page.getByRole('dialog', { name: 'Son ekstreler' })).toBeVisible();
    const names = ['T. Finans', 'Akbank', 'Yapı Kredi'];
    for (const name of names) await expect(w.getByRole('rowheader', { name })).toBeVisible();
    await expect(w.getByRole('textbox', { name: 'T. Finans kesim tarihi' })).toHaveValue('2026-11-05');
    await expect(w.getByRole('textbox', { name: 'T. Finans son ödeme' })).toHaveValue('2026-11-16');
    await w.getByRole('textbox', { name: 'T. Finans dönem borcu' }).fill('12.450');
    await w.getByRole('textbox', { name: 'Akbank dönem borcu' }).fill('3.000');
    await w.getByRole('textbox', { name: 'Akbank son ödeme' }).fill('2026-11-01');
    await w.getByRole('button', { name: '2 ekstreyi kaydet' }).click();
    await expect(w.getByRole('alert')).toHaveText('Akbank: Son ödeme kesimden sonra olmalı');
    await expect(w.getByRole('row')).toHaveCount(4);
    await w.getByRole('textbox', { name: 'Akbank kesim tarihi' }).fill('2026-10-05');
    await expect(w.getByRole('textbox', { name: 'Akbank son ödeme' })).toHaveValue('2026-10-15');
    await w.getByRole('button', { name: '2 ekstreyi kaydet' }).click();
    await expect(w.getByRole('status')).toHaveText(
      '2 kartın ekstresi kaydedildi. 1 kart kaldı; istersen sonra Bugün ekranından girersin.',
    );
    await expect(w.getByRole('row')).toHaveCount(2);
    await expect(w.getByRole('rowheader', { name: 'Yapı Kredi' })).toBeVisible();

    await w.getByRole('button', { name: 'İleri' }).click();
    await w.getByRole('button', { name: /^Kredi/ }).click();
    expect((await setup(page)).adim).toBe(5);
    await page.keyboard.press('Escape');
    await page.getByRole('button', { name: 'Kuruluma devam' }).click();
    await expect(page.getByRole('dialog', { name: 'Kurtarma anahtarını sakla' })).toBeVisible();
    await expect(w).toContainText('Linux oturumundaki anahtarlığa bağlı');
    await expect(w).toContainText('Kurtarma anahtarı masaüstü uygulamasında gösterilir; bu tarayıcı önizlemesi örnek veriyle açık.');
    await w.getByRole('button', { name: 'Bitir' }).click();
    expect(await setup(page)).toEqual({ adim: 0, bitti: true });
    await expect(page.getByRole('heading', { name: 'İlk adımlar' })).toHaveCount(0);
  });

  test('the tour: arrow keys stop at either end, the last page offers the first payment, closing returns to the wizard', async ({ page }) => {
    await openApp(page, { fixture: 'bos' });
    await wizard(page).getByRole('button', { name: 'Önce kısa bir tur: Pelundo nasıl kullanılır? ›' }).click();
    const tour = page.getByRole('dialog', { name: 'Bütün ödemelerin tek takvimde' });
    await expect(tour).toBeVisible();
    await page.keyboard.press('ArrowLeft');
    await expect(tour).toBeVisible();
    await expect(tour.getByRole('button', { name: 'Geri' })).toHaveCount(0);
    const dots = page.getByRole('group', { name: 'Sayfalar' }).getByRole('button');
    await expect(dots).toHaveCount(9);
    await page.keyboard.press('ArrowRight');
    const second = page.getByRole('dialog', { name: 'Ödemelerini bir kez ekle' });
    await expect(second).toContainText('Nerede: Sağ üstteki + Ekle');
    await dots.last().click();
    const last = page.getByRole('dialog', { name: 'Verin sende, şifreli' });
    await expect(dots.last()).toHaveAttribute('aria-current', 'true');
    await expect(last.getByRole('button', { name: 'İlk ödemeni ekle' })).toBeVisible();
    await page.keyboard.press('ArrowRight');
    await expect(last).toBeVisible();
    await page.keyboard.press('ArrowLeft');
    await expect(page.getByRole('dialog', { name: '12 ay sonrasını bugünden gör' })).toBeVisible();
    await page.getByRole('button', { name: 'Turu kapat' }).click();
    await expect(page.getByRole('dialog', { name: "Pelundo'ya hoş geldin" })).toBeVisible();
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`no serious accessibility violation in the six steps and the tour, ${theme}`, async ({ page }) => {
      test.setTimeout(120_000);
      await openApp(page, { theme, fixture: 'bos' });
      for (let i = 0; i < 6; i++) {
        await expectAccessible(page);
        if (i < 5) await wizard(page).getByRole('button', { name: i === 0 ? 'Başlayalım' : 'İleri' }).click();
      }
      await step(page, 'Kartlar').click();
      await wizard(page).getByRole('textbox', { name: '1. kart adı' }).fill('x');
      await wizard(page).getByRole('button', { name: '1 kartı ekle' }).click();
      await expectAccessible(page);
      await step(page, 'Hoş geldin').click();
      await wizard(page).getByRole('button', { name: /Önce kısa bir tur/ }).click();
      // The pages share a frame but each draws its own picture, so each is checked.
      const pages = page.getByRole('group', { name: 'Sayfalar' }).getByRole('button');
      for (let i = 0; i < (await pages.count()); i++) {
        await pages.nth(i).click();
        await expectAccessible(page);
      }
    });
  }
});
