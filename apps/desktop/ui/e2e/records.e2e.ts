import { expect, test, type Page } from '@playwright/test';
import { recordingData } from '../test-support/preview/recording.fixture';
import { makeContext, minimumHint, statementFormModel, suggestedDueHint, type StatementFormModel } from '../engine';
import { expectAccessible, goTo, openApp, watchErrors } from './support';

// The layers that record what happened: the detail drawer, the payment forms with undo, the
// statement form and the quick dialog, on the "kayit" preview portfolio (today 14 Nov 2026).

const dialog = (page: Page) => page.getByRole('dialog');

/** Opens a record's drawer through the search box. */
async function openDetail(page: Page, name: string) {
  await page.keyboard.press('Control+k');
  await page.getByRole('combobox', { name: 'Ara' }).fill(name);
  await page.getByRole('listbox', { name: 'Arama sonuçları' }).getByRole('option').first().click();
  await expect(dialog(page).getByRole('heading', { name })).toBeVisible();
}

/** Opens the quick dialog by its shortcut. A press in the first moments after loading was
 *  sometimes lost on a loaded machine, so it is pressed again until the dialog shows. */
async function quickByShortcut(page: Page, key: 'd' | 'e') {
  await expect(async () => {
    if (!(await dialog(page).isVisible())) await page.keyboard.press(`Control+${key}`);
    await expect(dialog(page).getByRole('searchbox', { name: 'Süz' })).toBeVisible({ timeout: 2000 });
  }).toPass({ timeout: 15_000 });
}

/** The quick dialog in payment mode, narrowed by the search text, its first row pressed. */
async function payFromQuick(page: Page, search: string) {
  await quickByShortcut(page, 'd');
  await dialog(page).getByRole('searchbox', { name: 'Süz' }).fill(search);
  await dialog(page).locator('.hizli-satir').first().click();
  await expect(dialog(page).getByRole('button', { name: '← Listeye dön' })).toBeVisible();
}

const choice = (page: Page, name: string) =>
  dialog(page).getByRole('radio', { name: new RegExp(`^${name.replace(/[()/]/g, '\\$&')}`) });

test.describe('payment entry', () => {
  test.beforeEach(async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
  });

  test('a card without its period amount offers only the other amount and the mark', async ({ page }) => {
    await payFromQuick(page, 'bonus');
    await expect(choice(page, 'Tamamı')).toBeDisabled();
    await expect(dialog(page).getByText('Dönem borcu bilinmiyor; ekstreyi gir')).toBeVisible();
    await expect(choice(page, 'Asgari')).toBeDisabled();
    await expect(dialog(page).getByText('Asgari bilinmiyor; ekstreyi gir')).toBeVisible();
    await expect(choice(page, 'Ödediğim tutar')).toBeChecked();
    await expect(dialog(page).getByRole('textbox', { name: 'Tutar' })).toBeFocused();
    await choice(page, 'Tutarı bilmiyorum, yalnız ödendi işaretle').check();
    await expect(dialog(page).getByRole('button', { name: 'Ödendi olarak işaretle' })).toBeVisible();
    await dialog(page).getByRole('button', { name: 'Ekstreyi gir ›' }).click();
    await expect(dialog(page).getByRole('heading', { name: 'Ekstre gir' })).toBeVisible();
    await expect(dialog(page).getByText('•••• 2387')).toBeVisible();
  });

  test('a minimum equal to the balance and a cheque limit the choices', async ({ page }) => {
    await payFromQuick(page, 'eşit kart');
    await expect(choice(page, 'Asgari')).toBeDisabled();
    await expect(dialog(page).getByText('Asgari kalan borca eşit; Tamamı seçeneğini kullan')).toBeVisible();
    await expect(choice(page, 'Tamamı')).toBeFocused();
    await dialog(page).getByRole('button', { name: '← Listeye dön' }).click();

    await dialog(page).getByRole('searchbox', { name: 'Süz' }).fill('çek');
    await dialog(page).locator('.hizli-satir').first().click();
    await expect(dialog(page).getByRole('radio')).toHaveCount(1);
    await expect(choice(page, 'Tamamı')).toBeChecked();
    await expect(dialog(page).getByText('Çek ve senet bölünmez; tamamı ödenir.')).toBeVisible();
  });

  test('refuses tomorrow, zero and a foreign amount, each with its text', async ({ page }) => {
    await payFromQuick(page, 'internet');
    const save = dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' });
    const date = dialog(page).getByLabel('Ödeme tarihi');
    await date.fill('2026-11-15');
    await save.click();
    await expect(dialog(page).getByRole('alert')).toHaveText('İleri tarihli ödeme girilemez');
    await date.fill('2026-11-14');
    await expect(dialog(page).getByRole('alert')).toHaveCount(0);
    await choice(page, 'Kısmi / başka tutar').check();
    const amount = dialog(page).getByRole('textbox', { name: 'Tutar' });
    await expect(amount).toBeFocused();
    for (const [typed, error] of [
      ['0', 'Tutar 0 olamaz'],
      ['12,5 $', 'Tutarı TL olarak gir'],
      ['', 'Tutarı yaz'],
    ]) {
      await amount.fill(typed);
      await save.click();
      await expect(dialog(page).getByRole('alert')).toHaveText(error);
    }
  });

  test('an overdraft of ₺3.000 paid ₺5.000 is left at zero', async ({ page }) => {
    await quickByShortcut(page, 'd');
    await dialog(page).getByRole('button', { name: 'Vadesiz (KMH, kişi)' }).click();
    await dialog(page).locator('.hizli-satir', { hasText: 'Küçük Hesap' }).click();
    await expect(dialog(page).getByText('KMH · vadesiz; istediğin zaman, istediğin kadar')).toBeVisible();
    const amount = dialog(page).getByRole('textbox', { name: 'Ne kadar ödedin?' });
    await expect(amount).toBeFocused();
    await amount.fill('5.000');
    await expect(dialog(page).getByText('Ödemeden sonra bakiye ₺0,00.')).toBeVisible();
    await dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
    // Back in the list, with the status line and the same filter; the account has left it.
    await expect(dialog(page).getByRole('status')).toHaveText('Ödeme kaydedildi');
    await expect(dialog(page).getByRole('button', { name: 'Vadesiz (KMH, kişi)' })).toHaveAttribute('aria-pressed', 'true');
    await expect(dialog(page).locator('.hizli-satir', { hasText: 'Küçük Hesap' })).toHaveCount(0);
    await page.keyboard.press('Escape');
    await openDetail(page, 'Küçük Hesap');
    await expect(dialog(page).locator('.bilgiler div', { hasText: 'Kullanılan tutar' })).toContainText('₺0,00');
  });

  test('a euro debt is paid only from its drawer, in euros', async ({ page }) => {
    await payFromQuick(page, 'hans');
    await expect(dialog(page).getByText('Bu borç EUR cinsinden. Ödemesini borcun biriminde, ayrıntısından gir.')).toBeVisible();
    await expect(dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' })).toHaveCount(0);
    await page.keyboard.press('Escape');

    await openDetail(page, 'Hans');
    await dialog(page).getByRole('button', { name: 'Ödendi olarak işaretle' }).click();
    await expect(dialog(page).getByRole('heading', { name: 'Kişiye borç ödemesi' })).toBeVisible();
    await dialog(page).getByRole('textbox', { name: 'Ne kadar ödedin?' }).fill('200');
    await dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
    // Closing the form returns to the drawer it came from.
    await expect(dialog(page).getByRole('heading', { name: 'Hans' })).toBeVisible();
    await expect(dialog(page).locator('.bilgiler div', { hasText: 'Kalan' })).toContainText('400 EUR');
  });

  test('"Geri al" after a personal-debt installment takes it back with a reversal', async ({ page }) => {
    await payFromQuick(page, 'ahmet');
    await dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
    await expect(dialog(page).getByRole('status')).toHaveText('Ödeme kaydedildi');
    await page.keyboard.press('Escape');
    const notice = page.locator('.geri-al-alani');
    await expect(notice).toContainText('Ödeme kaydedildi');
    await openDetail(page, "Ahmet'e borç");
    await expect(dialog(page).locator('.gecmis')).toContainText('₺5.000,00');
    await notice.getByRole('button', { name: 'Geri al' }).click();
    await expect(notice).toBeEmpty();
    await expect(dialog(page).getByText('Henüz ödeme kaydı yok')).toBeVisible();
    await page.keyboard.press('Escape');
    await goTo(page, 'Hareketler');
    await page.getByRole('radio', { name: 'Geri almalar' }).click();
    await expect(page.getByRole('button', { name: /Ahmet'e borç/ })).toHaveCount(1);
  });

  test('undo of a bill payment keeps the payment and marks it taken back', async ({ page }) => {
    await payFromQuick(page, 'internet');
    await dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
    await page.keyboard.press('Escape');
    await page.locator('.geri-al-alani').getByRole('button', { name: 'Geri al' }).click();
    await openDetail(page, 'İnternet');
    const rows = dialog(page).locator('.gecmis li');
    await expect(rows).toHaveCount(2);
    await expect(rows.filter({ hasText: /Geri alındı$/ })).toHaveClass(/soluk-satir/);
    await expect(rows.filter({ hasText: 'Tamamı ödendi · geri alındı' })).toContainText('₺650,00');
    await expect(rows.filter({ hasText: 'Tamamı ödendi · geri alındı' })).toHaveClass(/soluk-satir/);
  });
});

test.describe('detail drawer', () => {
  test('deleting a main card names what goes with it', async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
    await openDetail(page, 'Şahsi Kart');
    await dialog(page).getByRole('button', { name: 'Arşivle' }).click();
    await expect(page.getByRole('alertdialog', { name: 'Arşivleme onayı' })).toBeVisible();
    await dialog(page).getByRole('button', { name: 'Sil', exact: true }).click();
    await expect(page.getByRole('alertdialog', { name: 'Arşivleme onayı' })).toHaveCount(0);
    const confirm = page.getByRole('alertdialog', { name: 'Silme onayı' });
    await expect(confirm).toContainText(
      "Şahsi Kart silinsin mi? Birlikte gidecek: Ek Kart, Telefon taksidi, Tablet taksiti. Çöp kutusuna taşınır; 30 gün içinde Ayarlar › Çöp kutusundan geri alabilirsin, sonra kalıcı silinir.",
    );
    await confirm.getByRole('button', { name: 'Evet, sil' }).click();
    await expect(dialog(page)).toHaveCount(0);
    await goTo(page, 'Ödemeler');
    await expect(page.getByText('Şahsi Kart')).toHaveCount(0);
    await expect(page.getByText('Tablet taksiti')).toHaveCount(0);
  });

  test('an unknown record and the layer rules: Ctrl+D ignored, focus back to the opener', async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
    await goTo(page, 'Ödemeler');
    const opener = page.getByRole('button', { name: /İhtiyaç Kredisi/ }).first();
    await opener.click();
    await expect(dialog(page).getByRole('heading', { name: 'İhtiyaç Kredisi' })).toBeVisible();
    await page.keyboard.press('Control+d');
    await expect(dialog(page)).toHaveCount(1);
    await expect(dialog(page).getByRole('heading', { name: 'İhtiyaç Kredisi' })).toBeVisible();
    // Tab from the last control wraps to the first.
    const buttons = dialog(page).getByRole('button');
    await buttons.last().focus();
    await page.keyboard.press('Tab');
    await expect(dialog(page).getByRole('button', { name: 'Kapat' })).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(opener).toBeFocused();
  });
});

test.describe('statement form', () => {
  const model = () => {
    const m = statementFormModel(recordingData(), 'is', makeContext('2026-11-14'));
    if (m.kind !== 'card') throw new Error(m.kind);
    return m as Extract<StatementFormModel, { kind: 'card' }>;
  };

  test('suggestion, weekend shift, repeat period kept under its id, correction in the history', async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
    await quickByShortcut(page, 'e');
    await expect(dialog(page).getByRole('heading', { name: 'Ekstre gir' })).toBeVisible();
    await dialog(page).locator('.hizli-satir', { hasText: 'İş Kartı' }).click();
    const cut = dialog(page).getByLabel('Kesim tarihi');
    const due = dialog(page).getByLabel('Son ödeme');
    const amount = dialog(page).getByRole('textbox', { name: 'Dönem borcu' });
    await expect(amount).toBeFocused();
    await expect(cut).toHaveValue('2026-12-05');
    await expect(due).toHaveValue('2026-12-15');
    // nothing moved: the note does not say it did
    await expect(dialog(page).getByText('Kartın kuralından önerildi', { exact: true })).toBeVisible();
    expect(suggestedDueHint(model(), '2026-12-05')).toBe('Kartın kuralından önerildi');
    const repeat = dialog(page).getByText('Bu dönemin ekstresi zaten girilmiş; kaydedersen yenisiyle değişir.');
    await expect(repeat).toHaveCount(0);
    // Thursday 5 November: ten days later is a Sunday, so Monday the 16th.
    await cut.fill('2026-11-05');
    await expect(due).toHaveValue('2026-11-16');
    const moved = suggestedDueHint(model(), '2026-11-05');
    expect(moved).toBe('Kartın kuralından önerildi; hafta sonu olduğu için 15 Kas yerine 16 Kas');
    await expect(dialog(page).getByText(moved)).toBeVisible();
    await expect(repeat).toBeVisible();
    await amount.fill('12.450');
    await expect(dialog(page).getByText(minimumHint(model(), '12.450', '2026-11-05'))).toBeVisible();
    await expect(dialog(page).getByText(/^Boş bırakırsan tahmini ₺1\.245,00/)).toBeVisible();
    await dialog(page).getByRole('textbox', { name: 'Asgari ödeme' }).fill('1.300');
    await dialog(page).getByRole('button', { name: 'Kaydet' }).click();
    await expect(dialog(page)).toHaveCount(0);

    await openDetail(page, 'İş Kartı');
    const history = dialog(page).locator('.gecmis li');
    await expect(history).toHaveCount(2);
    await expect(history.first()).toContainText('5 Kas kesim');
    await expect(history.first()).toContainText('Asgari ₺1.300,00 · Düzeltme · 14 Kas girildi');
    await expect(history.nth(1)).toContainText('Girildi');
    await expect(history.nth(1)).toHaveClass(/soluk-satir/);
  });

  test('all errors at once; a due date edited by hand stays put', async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
    await openDetail(page, 'İş Kartı');
    await dialog(page).getByRole('button', { name: 'Ekstre gir' }).last().click();
    const cut = dialog(page).getByLabel('Kesim tarihi');
    const due = dialog(page).getByLabel('Son ödeme');
    await due.fill('2026-12-01');
    await dialog(page).getByRole('textbox', { name: 'Dönem borcu' }).fill('abc');
    await dialog(page).getByRole('button', { name: 'Oranı güncelle' }).click();
    await dialog(page).getByRole('textbox', { name: 'Yeni oran' }).fill('120');
    await dialog(page).getByRole('button', { name: 'Kaydet' }).click();
    for (const text of ['Son ödeme kesimden önce olamaz', 'Tutar okunamadı', "Oran %100'den büyük olamaz"])
      await expect(dialog(page).getByText(text)).toBeVisible();
    await cut.fill('2026-12-07');
    await expect(due).toHaveValue('2026-12-01');
    await expect(dialog(page).getByText('Son ödeme kesimden önce olamaz')).toHaveCount(0);
    await cut.fill('');
    await due.fill('');
    await dialog(page).getByRole('textbox', { name: 'Dönem borcu' }).fill('');
    await dialog(page).getByRole('button', { name: 'Kaydet' }).click();
    for (const text of ['Kesim tarihini seç', 'Son ödeme tarihini seç', 'Dönem borcunu yaz'])
      await expect(dialog(page).getByText(text)).toBeVisible();
    // Nothing was saved: closing returns to the drawer with the one statement.
    await dialog(page).locator('.modal-alt').getByRole('button', { name: 'Vazgeç' }).click();
    await expect(dialog(page).locator('.gecmis li')).toHaveCount(1);
  });
});

test.describe('quick dialog', () => {
  test('keyboard path, mode switch by shortcut, and "← Listeye dön" keeping the filter', async ({ page }) => {
    await openApp(page, { fixture: 'kayit' });
    const opener = page.getByRole('button', { name: 'Ödeme bildir' }).first();
    await opener.focus();
    await quickByShortcut(page, 'd');
    await expect(dialog(page).getByRole('heading', { name: 'Ödeme bildir' })).toBeVisible();
    const first = dialog(page).locator('.hizli-satir').first();
    await expect(first).toBeFocused();
    await dialog(page).getByRole('searchbox', { name: 'Süz' }).fill('telefon');
    await dialog(page).getByRole('button', { name: 'Bu ay' }).click();
    const rows = dialog(page).locator('.hizli-satir');
    const before = await rows.allInnerTexts();
    expect(before.length).toBeGreaterThan(0);
    await rows.first().focus();
    await page.keyboard.press('Enter');
    await expect(choice(page, 'Tamamı')).toBeFocused();
    await dialog(page).getByRole('button', { name: '← Listeye dön' }).click();
    await expect(dialog(page).getByRole('searchbox', { name: 'Süz' })).toHaveValue('telefon');
    await expect(dialog(page).getByRole('button', { name: 'Bu ay' })).toHaveAttribute('aria-pressed', 'true');
    expect(await rows.allInnerTexts()).toEqual(before);
    await expect(rows.first()).toBeFocused();

    await page.keyboard.press('Control+e');
    await expect(dialog(page).getByRole('heading', { name: 'Ekstre gir' })).toBeVisible();
    await expect(dialog(page).getByRole('searchbox', { name: 'Süz' })).toHaveValue('telefon');
    await dialog(page).getByRole('button', { name: 'Aramayı temizle' }).click();
    await expect(dialog(page).locator('.hizli-satir')).toHaveCount(4);
    await page.keyboard.press('Escape');
    await expect(dialog(page)).toHaveCount(0);
    await expect(opener).toBeFocused();
    // Opened again, it starts over.
    await page.keyboard.press('Control+d');
    await expect(dialog(page).getByRole('searchbox', { name: 'Süz' })).toHaveValue('');
  });
});

test.describe('accessibility of the layers', () => {
  for (const theme of ['koyu', 'acik'] as const) {
    test(`drawer, forms and the quick dialog in the ${theme} theme`, async ({ page }) => {
      test.slow();
      const errors = watchErrors(page);
      await openApp(page, { theme, fixture: 'kayit' });
      await openDetail(page, 'İş Kartı');
      await expectAccessible(page);
      await dialog(page).getByRole('button', { name: 'Sil', exact: true }).click();
      await expectAccessible(page);
      await dialog(page).getByRole('button', { name: 'Oranı güncelle' }).click();
      await expectAccessible(page);
      await dialog(page).getByRole('button', { name: 'Ekstre gir' }).last().click();
      await dialog(page).getByRole('button', { name: 'Kaydet' }).click();
      await expectAccessible(page);
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
      await openDetail(page, 'Elektrik');
      await expectAccessible(page);
      await page.keyboard.press('Escape');
      await page.keyboard.press('Control+d');
      await expectAccessible(page);
      await payFromQuick(page, 'bonus');
      await expectAccessible(page);
      await dialog(page).getByRole('button', { name: '← Listeye dön' }).click();
      await dialog(page).getByRole('searchbox', { name: 'Süz' }).fill('küçük');
      await dialog(page).locator('.hizli-satir').first().click();
      await expectAccessible(page);
      await dialog(page).getByRole('button', { name: 'Ödemeyi kaydet' }).click();
      await page.keyboard.press('Control+e');
      await expectAccessible(page);
      expect(errors).toEqual([]);
    });
  }
});
