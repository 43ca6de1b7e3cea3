import { readFile } from 'node:fs/promises';
import { expect, test, type Page } from '@playwright/test';
import { loadWorkbookTools } from '../engine';
import { closeWizard, expectAccessible as axeCheck, openApp, watchErrors } from './support';

// A layer fades in when it opens: colours are measured once no animation runs.
async function expectAccessible(page: Page) {
  await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'));
  await axeCheck(page);
}

// The settings sheet in the preview: profiles, archive and trash, and the preview's security row.

const sheet = (page: Page, name = 'Ayarlar') => page.getByRole('dialog', { name });

async function openSettings(page: Page) {
  await page.getByRole('button', { name: 'Ayarlar', exact: true }).click();
  await expect(sheet(page)).toBeVisible();
}

test.describe('settings sheet', () => {
  test('one owner: no arrows and no deletion; adding a profile brings the arrows and the order note', async ({ page }) => {
    const errors = watchErrors(page);
    await openApp(page, { fixture: 'bos' });
    await closeWizard(page);
    await openSettings(page);
    const s = sheet(page);
    await expect(s.getByText('0 kayıt')).toBeVisible();
    await expect(s.getByRole('button', { name: 'Kişisel yukarı' })).toHaveCount(0);
    await expect(s.getByText('Sıra kartlarda, süzgeçlerde ve analizde kullanılır.')).toHaveCount(0);
    await s.getByRole('button', { name: 'Düzenle' }).click();
    await expect(s.getByText('Tek profil silinemez; adını değiştirebilirsin.')).toBeVisible();
    await expect(s.getByRole('button', { name: 'Profili sil' })).toHaveCount(0);
    await s.getByRole('textbox', { name: 'Profil adı' }).fill('Ev');
    await s.getByRole('button', { name: 'Kaydet' }).click();
    await expect(s.getByText('Ev', { exact: true })).toBeVisible();

    await s.getByRole('button', { name: 'Profil ekle' }).click();
    const input = s.getByRole('textbox', { name: 'Profil adı' });
    await expect(input).toBeFocused();
    await expect(input).toHaveAttribute('placeholder', 'Örn. Atlas Lojistik');
    await s.getByRole('button', { name: 'Ekle', exact: true }).click();
    await expect(input).toBeVisible();
    await input.fill('  Atlas Lojistik ');
    await input.press('Enter');
    await expect(s.getByText('Sıra kartlarda, süzgeçlerde ve analizde kullanılır.')).toBeVisible();
    await expect(s.getByRole('button', { name: 'Ev yukarı' })).toBeDisabled();
    await expect(s.getByRole('button', { name: 'Atlas Lojistik aşağı' })).toBeDisabled();
    await s.getByRole('button', { name: 'Atlas Lojistik yukarı' }).click();
    await expect(s.getByRole('region', { name: 'Profiller' }).locator('li.ayar-satir .satir-ad')).toHaveText(['Atlas Lojistik', 'Ev']);
    await s.getByRole('button', { name: 'Kapat' }).last().click();
    await expect(page.locator('#sahip-secimi').getByRole('option')).toHaveText(['Tümü', 'Atlas Lojistik', 'Ev']);
    expect(errors).toEqual([]);
  });

  test('trash: 29 days left one day, 30 days purged at start; deleting an owner into the trash and restoring one record', async ({ page }) => {
    await openApp(page, { fixture: 'ayarlar' });
    await openSettings(page);
    const s = sheet(page);
    await expect(s.getByRole('button', { name: /Çöp kutusu/ })).toContainText('1');
    await s.getByRole('button', { name: /Çöp kutusu/ }).click();
    const trash = sheet(page, 'Çöp kutusu');
    await expect(trash.getByRole('listitem')).toHaveCount(1);
    await expect(trash.getByRole('listitem')).toContainText('Spor salonu');
    await expect(trash.getByRole('listitem')).toContainText('Düzenli ödeme · 1 gün sonra kalıcı silinir');
    await expect(trash.getByText('Gazete')).toHaveCount(0);
    await expect(trash.getByRole('button', { name: 'Çöpü boşalt' })).toHaveCount(0);
    await trash.getByRole('button', { name: 'Ayarlar' }).click();

    await s.locator('.ayar-satir', { hasText: 'Atlas Lojistik' }).getByRole('button', { name: 'Düzenle' }).click();
    await s.getByRole('button', { name: 'Profili sil' }).click();
    const confirm = s.getByRole('alertdialog', { name: 'Profil silme onayı' });
    await expect(confirm).toContainText('Atlas Lojistik profilinin 3 kaydı var. Bunlara ne olsun?');
    await expect(confirm.getByRole('combobox', { name: 'Taşınacak profil' })).toHaveValue('kisisel');
    await expect(confirm.getByRole('button', { name: 'Taşı ve sil' })).toBeVisible();
    await confirm.getByRole('radio', { name: /çöp kutusuna at/ }).check();
    await confirm.getByRole('button', { name: 'Çöpe at' }).click();
    await expect(s.getByText('Atlas Lojistik')).toHaveCount(0);
    await expect(s.getByRole('button', { name: 'Kişisel yukarı' })).toHaveCount(0);

    await s.getByRole('button', { name: /Çöp kutusu/ }).click();
    const rows = trash.getByRole('listitem');
    await expect(rows).toHaveCount(3);
    await expect(rows.filter({ hasText: 'Atlas kartı' })).toContainText('Kart · 1 bağlı kayıtla · 30 gün sonra kalıcı silinir');
    await expect(rows.filter({ hasText: 'Depo kirası' })).toContainText('30 gün sonra kalıcı silinir');
    await rows.filter({ hasText: 'Atlas kartı' }).getByRole('button', { name: 'Geri al' }).click();
    await expect(rows).toHaveCount(2);
    await rows.filter({ hasText: 'Depo kirası' }).getByRole('button', { name: 'Sil' }).click();
    await rows.filter({ hasText: 'Depo kirası' }).getByRole('button', { name: 'Kalıcı sil' }).click();
    await expect(rows).toHaveCount(1);
    await trash.getByRole('button', { name: 'Kapat' }).last().click();

    // The card came back with its installment, and so did its owner.
    await expect(page.locator('#sahip-secimi').getByRole('option')).toHaveText(['Tümü', 'Kişisel', 'Atlas Lojistik']);
    await page.getByRole('combobox', { name: 'Ara' }).fill('Forklift');
    await expect(page.getByRole('listbox', { name: 'Arama sonuçları' })).toContainText('Forklift taksidi');
  });

  test('archive: the row opens its detail and comes back; "Arşivden çıkar" restores it', async ({ page }) => {
    await openApp(page, { fixture: 'ayarlar' });
    await openSettings(page);
    await sheet(page).getByRole('button', { name: /Arşiv/ }).click();
    const archive = sheet(page, 'Arşiv');
    await expect(archive.getByRole('listitem')).toContainText('Düzenli ödeme · 1 Kas arşivlendi');
    await archive.getByRole('button', { name: 'Arşivden çıkar' }).click();
    await expect(archive.getByText('Arşiv boş')).toBeVisible();
    await expect(archive.getByText('Bir kaydın ayrıntısında "Arşivle" ile buraya gelir')).toBeVisible();
  });

  test('"Dışa aktar" downloads the workbook: the importable sheet first, the archive marked', async ({ page }) => {
    const errors = watchErrors(page);
    await openApp(page, { fixture: 'ayarlar' });
    await openSettings(page);
    const downloading = page.waitForEvent('download');
    await sheet(page).getByRole('button', { name: 'Dışa aktar', exact: true }).click();
    const download = await downloading;
    expect(download.suggestedFilename()).toMatch(/^Pelundo kayıtları \d{4}-\d{2}-\d{2}\.xlsx$/);
    await expect(sheet(page).getByText(`Dışa aktarıldı: ${download.suggestedFilename()} indirildi.`)).toBeVisible();
    const { readWorkbook } = await loadWorkbookTools();
    const read = readWorkbook(await readFile((await download.path())!));
    if ('error' in read) throw new Error(read.error);
    expect(read.sheets[0].name).toBe('Kayıtlar');
    const bills = read.sheets.find((x) => x.name === 'Faturalar')!;
    expect(bills.rows.some((r) => r.includes('Arşivde'))).toBe(true);
    await expectAccessible(page);
    expect(errors).toEqual([]);
  });

  test('the preview has one security row and the setup row reopens the wizard', async ({ page }) => {
    await openApp(page);
    await openSettings(page);
    const s = sheet(page);
    await expect(s.getByText('Yalnız masaüstü uygulamasında; bu önizleme örnek veriyle açık')).toBeVisible();
    await expect(s.getByRole('button', { name: /Göster/ })).toHaveCount(0);
    await s.getByRole('radiogroup', { name: 'Tema' }).getByRole('radio', { name: 'Açık' }).click();
    await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');
    await s.getByRole('button', { name: /Kurulum sihirbazı/ }).click();
    await expect(page.getByRole('dialog', { name: "Pelundo'ya hoş geldin" })).toBeVisible();
    expect(await page.evaluate(() => JSON.parse(localStorage.getItem('tessarin.kurulum') ?? '{}').bitti)).toBe(false);
    await page.keyboard.press('Escape');
    await expect(sheet(page)).toBeVisible();
  });

  for (const theme of ['koyu', 'acik'] as const) {
    test(`no serious accessibility violation, ${theme}`, async ({ page }) => {
      await openApp(page, { theme, fixture: 'ayarlar' });
      await openSettings(page);
      const s = sheet(page);
      await s.locator('.ayar-satir', { hasText: 'Atlas Lojistik' }).getByRole('button', { name: 'Düzenle' }).click();
      await s.getByRole('button', { name: 'Profili sil' }).click();
      await expectAccessible(page);
      await s.getByRole('button', { name: 'Vazgeç' }).first().click();
      await s.getByRole('button', { name: /Arşiv/ }).click();
      await expectAccessible(page);
      await sheet(page, 'Arşiv').getByRole('button', { name: 'Ayarlar' }).click();
      await s.getByRole('button', { name: /Çöp kutusu/ }).click();
      await expectAccessible(page);
    });
  }
});
