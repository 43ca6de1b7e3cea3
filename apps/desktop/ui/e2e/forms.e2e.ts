import { expect, test, type Page } from '@playwright/test';
import { duePreview, duePreviewText, makeContext, type AppData, type CardEntry, type Loan } from '../engine';
import { expectAccessible, openApp, watchErrors, type Theme } from './support';

// The add chooser and the add and edit forms, through their real controls, on the "formlar"
// portfolio (today 2026-11-14), whose saves the page keeps for reading back.

const TODAY = '2026-11-14';

async function saved(page: Page): Promise<AppData> {
  return page.evaluate(() => (window as unknown as { __kaydedilen: AppData }).__kaydedilen);
}

async function openForm(page: Page, tile: string, theme: Theme = 'koyu') {
  await openApp(page, { theme, fixture: 'formlar' });
  await page.getByRole('button', { name: 'Ekle', exact: true }).first().click();
  const chooser = page.getByRole('dialog', { name: 'Ne eklemek istersin?' });
  await chooser.getByRole('button', { name: new RegExp(`^${tile.replace(/[()]/g, '\\$&')}`) }).click();
  return page.getByRole('dialog');
}

const field = (page: Page, label: string) => page.getByRole('dialog').getByLabel(label, { exact: true });
const note = (page: Page, key: string) => page.locator(`#ek-${key}-not`);
const submit = (page: Page, name: string) => page.getByRole('button', { name, exact: true }).click();

test.describe('add chooser', () => {
  for (const theme of ['koyu', 'acik'] as const) {
    test(`eight tiles, the first focused, each opening its form (${theme})`, async ({ page }) => {
      const errors = watchErrors(page);
      await openApp(page, { theme, fixture: 'formlar' });
      await page.getByRole('button', { name: 'Ekle', exact: true }).first().click();
      const chooser = page.getByRole('dialog', { name: 'Ne eklemek istersin?' });
      await expect(chooser.getByText('Sonra her zaman değiştirebilirsin.')).toBeVisible();
      const tiles = chooser.locator('.ekle-kutu');
      await expect(tiles).toHaveCount(8);
      await expect(tiles.first()).toBeFocused();
      await expect(tiles.last()).toContainText('Toplu');
      await expectAccessible(page);
      await tiles.nth(2).click();
      await expect(page.getByRole('dialog', { name: 'Kredi ekle' })).toBeVisible();
      await page.getByRole('button', { name: 'Geri' }).click();
      await expect(page.getByRole('dialog', { name: 'Ne eklemek istersin?' })).toBeVisible();
      expect(errors).toEqual([]);
    });
  }
});

test.describe('card form', () => {
  test('an empty form shows its messages and focuses the bank picker', async ({ page }) => {
    await openForm(page, 'Kart');
    await field(page, 'Son ödeme').getByRole('radio', { name: 'Ayın sabit günü' }).click();
    await submit(page, 'Kartı ekle');
    await expect(note(page, 'banka')).toHaveText('Bankanı seç');
    await expect(note(page, 'kesim')).toHaveText('Bunu doldurman gerekiyor');
    await expect(note(page, 'vade')).toHaveText('Bunu doldurman gerekiyor');
    await expect(page.locator('#ek-banka')).toBeFocused();
    await expect(field(page, 'Hesap kesim günü')).toHaveAttribute('aria-invalid', 'true');
    await expect(field(page, 'Hesap kesim günü')).toHaveAttribute('aria-describedby', 'ek-kesim-not');
    // Editing a field clears that field's error only.
    await field(page, 'Hesap kesim günü').fill('5');
    await expect(note(page, 'kesim')).toHaveCount(0);
    await expect(note(page, 'banka')).toHaveText('Bankanı seç');
  });

  const cases: [string, string, string][] = [
    ['Limit', '4111 1111 1111 1111', 'Bu bir kart numarasına benziyor; tutarı yaz'],
    ['Limit', '100 $', 'Birim bu alanla uyuşmuyor'],
    ['Limit', '-5', 'Tutar eksi olamaz'],
    ['Limit', 'on bin', 'Tutar okunamadı; örnek: 1.250,50'],
    ['Faiz oranı (aylık)', '120', "Oran %100'den büyük olamaz"],
    ['Faiz oranı (aylık)', 'abc', 'Oran okunamadı; örnek: 4,25'],
    ['Hesap kesim günü', '32', '1 ile 31 arasında bir gün yaz'],
  ];
  test('readers refuse bad texts under their field and open the section', async ({ page }) => {
    await openForm(page, 'Kart');
    await page.getByRole('button', { name: 'Garanti', exact: true }).click();
    for (const [label, text, message] of cases) {
      if (label !== 'Hesap kesim günü') {
        const toggle = page.getByRole('button', { name: /Diğer bilgiler/ });
        if ((await toggle.getAttribute('aria-expanded')) !== 'true') await toggle.click();
      }
      await field(page, 'Hesap kesim günü').fill(label === 'Hesap kesim günü' ? text : '5');
      if (label !== 'Hesap kesim günü') await field(page, label).fill(text);
      // Closed again so that the failure has to open it.
      const toggle = page.getByRole('button', { name: /Diğer bilgiler/ });
      if ((await toggle.getAttribute('aria-expanded')) === 'true' && label !== 'Hesap kesim günü') await toggle.click();
      await submit(page, 'Kartı ekle');
      const input = field(page, label);
      await expect(input, `${label} ← ${text}`).toBeFocused();
      const id = await input.getAttribute('id');
      await expect(page.locator(`#${id}-not`)).toHaveText(message);
      await input.fill('');
    }
  });

  test('"Son 4 hane" never keeps a full card number and keeps only the last four digits', async ({ page }) => {
    await openForm(page, 'Kart');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    const last4 = field(page, 'Son 4 hane');
    await last4.fill('4111111111111111');
    await expect(last4).toHaveValue('');
    await expect(note(page, 'son4')).toHaveText('Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz');
    await last4.pressSequentially('123456');
    await expect(last4).toHaveValue('3456');
    await expect(note(page, 'son4')).toHaveText('Yalnız son 4 haneyi aldık');
    await expect(page.getByRole('img', { name: 'Kart önizlemesi' })).toContainText('3456');
  });

  test('the due hint previews the next due date as the engine gives it', async ({ page }) => {
    await openForm(page, 'Kart');
    const ctx = makeContext(TODAY);
    await field(page, 'Son ödeme').getByRole('radio', { name: 'Ayın sabit günü' }).click();
    for (const [day, fixed, expected] of [
      ['27', '1', 'Sıradaki: 1 Aralık Salı'],
      ['11', '21', 'Bu ay: 21 Kasım Cumartesi → 23 Kasım Pazartesi (hafta sonu kaydırıldı)'],
    ] as const) {
      await field(page, 'Hesap kesim günü').fill(day);
      await field(page, 'Ayın kaçında').selectOption(fixed);
      const engine = duePreviewText(duePreview(Number(day), 'fixed_day', Number(fixed), ctx)!);
      expect(engine).toBe(expected);
      await expect(note(page, 'vade')).toHaveText(expected);
    }
    await expect(page.getByRole('img', { name: 'Kart önizlemesi' })).toContainText("Her ayın 11'i");
    // The stepper stops at 31.
    await field(page, 'Hesap kesim günü').fill('31');
    await expect(page.getByRole('button', { name: 'Bir gün sonra' })).toBeDisabled();
    await page.getByRole('button', { name: 'Bir gün önce' }).click();
    await expect(field(page, 'Hesap kesim günü')).toHaveValue('30');
  });

  test('"Ek kart" without its main card opens the section and asks for it', async ({ page }) => {
    await openForm(page, 'Kart');
    await page.getByRole('button', { name: 'Akbank', exact: true }).click();
    await field(page, 'Hesap kesim günü').fill('5');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await page.getByRole('radio', { name: 'Ek kart' }).click();
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await submit(page, 'Kartı ekle');
    await expect(note(page, 'ana')).toHaveText('Hangi kartın ek kartı?');
    await expect(field(page, 'Hangi kartın ek kartı')).toBeFocused();
  });

  test('a saved card is the record its fields describe, and its edit sheet reads back the same texts', async ({ page }) => {
    await openForm(page, 'Kart');
    await page.getByRole('button', { name: 'Tümü ›' }).click();
    await page.getByLabel('Banka ara').fill('yapı');
    await page.locator('.banka-ara').getByRole('button', { name: 'Yapı Kredi', exact: true }).click();
    await field(page, 'Kart programı').selectOption('World');
    await page.getByRole('radio', { name: 'Mastercard' }).click();
    await field(page, 'Kart adı').fill('  Alışveriş kartı ');
    await field(page, 'Hesap kesim günü').fill('11');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await field(page, 'Limit').fill('1.250,50');
    await field(page, 'Son 4 hane').fill('9876');
    await field(page, 'Faiz oranı (aylık)').fill('4,25');
    await field(page, 'Asgari ödeme oranı').fill('20');
    await submit(page, 'Kartı ekle');
    await expect(page.getByRole('dialog', { name: /Alışveriş kartı/ })).toBeVisible();
    const data = await saved(page);
    const card = data.portfolio.cards!.at(-1)!;
    const id = card.account.source_id;
    expect(card).toEqual({
      owner_id: 'kisisel',
      account: {
        source_id: id,
        limit: 125050,
        parent_card_id: null,
        tax_profile: 'individual',
        min_payment_bp: 2000,
        terms: [{ statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null }],
        statements: [],
      },
      rates: [{ rate_monthly_bp: 425, valid_from: null }],
    } satisfies CardEntry);
    expect(data.labels[id]).toMatchObject({
      name: 'Alışveriş kartı',
      bank_id: 'yapikredi',
      bank: 'Yapı Kredi',
      program: 'World',
      network: 'mastercard',
      last4: '9876',
    });
    await page.getByRole('button', { name: 'Düzenle' }).click();
    const sheet = page.getByRole('dialog', { name: 'Kartı düzenle' });
    await expect(sheet).toBeVisible();
    await expect(field(page, 'Limit')).toHaveValue('1250,5');
    await expect(field(page, 'Asgari ödeme oranı')).toHaveValue('20');
    await expect(field(page, 'Hesap kesim günü')).toHaveValue('11');
    await expect(field(page, 'Kart programı')).toHaveValue('World');
    await expect(field(page, 'Son 4 hane')).toHaveValue('9876');
  });

  test('the edit sheet keeps terms when only the name changes and dates new ones for a new day', async ({ page }) => {
    await openApp(page, { fixture: 'formlar' });
    // Through the detail drawer of the card: the global search finds it by name.
    const openEdit = async () => {
      await page.getByRole('combobox', { name: 'Ara' }).fill('Bonus');
      await page.getByRole('option', { name: /Bonus/ }).first().click();
      await page.getByRole('button', { name: 'Düzenle' }).click();
      await expect(page.getByRole('dialog', { name: 'Kartı düzenle' })).toBeVisible();
    };
    await openEdit();
    // Saving untouched changes nothing but the update date.
    await submit(page, 'Kaydet');
    await expect(page.getByRole('dialog', { name: 'Kartı düzenle' })).toHaveCount(0);
    let card = (await saved(page)).portfolio.cards![0];
    expect(card.account.terms).toEqual([{ statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null }]);
    expect((await saved(page)).labels['ana-kart']).toMatchObject({ name: 'Bonus', last4: '4417', program: 'Bonus', network: 'visa' });

    await page.getByRole('button', { name: 'Düzenle' }).click();
    await field(page, 'Kart adı').fill('Bonus Gold');
    await submit(page, 'Kaydet');
    await expect(page.getByRole('dialog', { name: 'Kartı düzenle' })).toHaveCount(0);
    card = (await saved(page)).portfolio.cards![0];
    expect(card.account.terms).toEqual([{ statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null }]);
    expect((await saved(page)).labels['ana-kart'].name).toBe('Bonus Gold');

    await page.getByRole('button', { name: 'Düzenle' }).click();
    await field(page, 'Hesap kesim günü').fill('15');
    await submit(page, 'Kaydet');
    await expect(page.getByRole('dialog', { name: 'Kartı düzenle' })).toHaveCount(0);
    card = (await saved(page)).portfolio.cards![0];
    expect(card.account.terms).toEqual([
      { statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null },
      { statement_day: 15, due_rule: 'offset_days', due_value: 10, valid_from: TODAY },
    ]);
  });
});

test.describe('loan and installment forms', () => {
  test('bounds, the added loan record and its edit form read back', async ({ page }) => {
    await openForm(page, 'Kredi');
    await submit(page, 'Krediyi ekle');
    await expect(note(page, 'banka')).toHaveText('Bankanı seç');
    await expect(note(page, 'taksit')).toHaveText('Bunu doldurman gerekiyor');
    await expect(page.locator('#ek-banka')).toBeFocused();
    await page.getByRole('button', { name: 'İş', exact: true }).click();
    await field(page, 'Taksit tutarı').fill('2.500');
    await field(page, 'İlk taksit tarihi').fill('2026-12-05');
    await field(page, 'Taksit sayısı').fill('481');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await field(page, 'Kullanım tarihi').fill('2026-11-01');
    await field(page, 'Aylık faiz oranı').fill('3,25');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await submit(page, 'Krediyi ekle');
    await expect(note(page, 'sayi')).toHaveText('1 ile 480 arasında bir sayı yaz');
    await expect(field(page, 'Taksit sayısı')).toBeFocused();
    await field(page, 'Taksit sayısı').fill('36');
    await submit(page, 'Krediyi ekle');
    await expect(page.getByRole('dialog', { name: /İş Bankası kredisi/ })).toBeVisible();
    const data = await saved(page);
    const loan = data.portfolio.loans!.at(-1)!;
    expect(loan).toEqual({
      owner_id: 'kisisel',
      id: loan.id,
      principal: null,
      installment_amount: 250000,
      count: 36,
      first_date: '2026-12-05',
      frequency: 'monthly',
      drawn_on: '2026-11-01',
      tax_profile: 'individual',
      rates: [{ rate_monthly_bp: 325, valid_from: '2026-11-01', installment_amount: null }],
      balance_snapshots: [],
      early_close_fee_bp: null,
    } satisfies Loan);
    expect(data.labels[loan.id]).toMatchObject({ name: 'İş Bankası kredisi', bank_id: 'isbank' });
  });

  test('an edited loan opens with its stored values and saving untouched changes nothing', async ({ page }) => {
    await openApp(page, { fixture: 'formlar' });
    await page.getByRole('combobox', { name: 'Ara' }).fill('Konut');
    await page.getByRole('option', { name: /Konut kredisi/ }).first().click();
    await page.getByRole('button', { name: 'Düzenle' }).click();
    await expect(page.getByRole('dialog', { name: 'Kredi düzenle' })).toBeVisible();
    await expect(field(page, 'Taksit tutarı')).toHaveValue('12345,67');
    await expect(field(page, 'Taksit sayısı')).toHaveValue('24');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await expect(field(page, 'Çekilen tutar')).toHaveValue('120000');
    await expect(field(page, 'Aylık faiz oranı')).toHaveValue('3,25');
    await submit(page, 'Kaydet');
    await expect(page.getByRole('dialog', { name: 'Kredi düzenle' })).toHaveCount(0);
    const data = await saved(page);
    const { owner_id, ...loan } = data.portfolio.loans![0];
    expect(owner_id).toBe('kisisel');
    expect(loan).toEqual({
      id: 'kredi',
      principal: 12_000_000,
      installment_amount: 1_234_567,
      count: 24,
      first_date: '2026-03-15',
      frequency: 'monthly',
      drawn_on: '2026-02-10',
      tax_profile: 'individual',
      rates: [{ rate_monthly_bp: 325, valid_from: '2026-02-10', installment_amount: null }],
      balance_snapshots: [],
      early_close_fee_bp: null,
    });
  });

  test('an installment purchase refuses 121 installments and starts on the first card', async ({ page }) => {
    await openForm(page, 'Taksit');
    await expect(field(page, 'Hangi karttan')).toHaveValue('ana-kart');
    await field(page, 'Ne aldın').fill('Buzdolabı');
    await field(page, 'Aylık taksit').fill('1500');
    await field(page, 'Taksit sayısı').fill('121');
    await field(page, 'İlk taksit tarihi').fill('2026-12-01');
    await submit(page, 'Taksiti ekle');
    await expect(note(page, 'sayi')).toHaveText('1 ile 120 arasında bir sayı yaz');
    await field(page, 'Taksit sayısı').fill('6');
    await submit(page, 'Taksiti ekle');
    await expect(page.getByRole('dialog', { name: /Buzdolabı/ })).toBeVisible();
    const ob = (await saved(page)).portfolio.obligations!.at(-1)!;
    expect(ob).toMatchObject({ kind: 'installment', name: 'Buzdolabı', source_id: 'ana-kart', amount: 150000, count: 6, first_date: '2026-12-01' });
  });
});

test.describe('recurring payment form', () => {
  test('categories fill and replace the name, never a typed one', async ({ page }) => {
    await openForm(page, 'Düzenli ödeme');
    const name = field(page, 'Ad');
    await page.getByRole('button', { name: 'Elektrik', exact: true }).click();
    await expect(name).toHaveValue('Elektrik');
    await page.getByRole('button', { name: 'Su', exact: true }).click();
    await expect(name).toHaveValue('Su');
    await name.fill('Depo suyu');
    await page.getByRole('button', { name: 'Doğalgaz', exact: true }).click();
    await expect(name).toHaveValue('Depo suyu');
    await page.getByRole('button', { name: '+ Yeni tür' }).click();
    await page.getByLabel('Yeni tür').fill('Jeneratör bakımı');
    await page.getByLabel('Yeni tür').press('Enter');
    await expect(page.getByRole('button', { name: 'Jeneratör bakımı' })).toHaveAttribute('aria-pressed', 'true');
  });

  test('an end before the first date opens the section and focuses the end', async ({ page }) => {
    await openForm(page, 'Düzenli ödeme');
    await page.getByRole('button', { name: 'Kira', exact: true }).click();
    await field(page, 'Tutar').fill('15.000');
    await field(page, 'İlk ödeme tarihi').fill('2026-12-01');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await field(page, 'Bitiş tarihi').fill('2026-11-01');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await submit(page, 'Ödemeyi ekle');
    await expect(note(page, 'bitis')).toHaveText('Bitiş ilk tarihten önce olamaz');
    await expect(field(page, 'Bitiş tarihi')).toBeFocused();
    await field(page, 'Bitiş tarihi').fill('2027-12-01');
    await page.getByRole('radio', { name: '3 ayda bir' }).click();
    await page.getByRole('checkbox', { name: /Tutar her ay değişir/ }).check();
    await expect(page.getByLabel('Yaklaşık tutar')).toBeVisible();
    await submit(page, 'Ödemeyi ekle');
    await expect(page.getByRole('dialog', { name: /Kira/ })).toBeVisible();
    const data = await saved(page);
    const ob = data.portfolio.obligations!.at(-1)!;
    expect(ob).toMatchObject({ kind: 'recurring', name: 'Kira', source_id: 'bank', amount: 1_500_000, frequency: 'quarterly', count: null, first_date: '2026-12-01', end_date: '2027-12-01' });
    expect(data.labels[ob.id]).toEqual({ name: 'Kira', category: 'Kira', degisken: true, added_on: TODAY });
  });
});

test.describe('overdraft, cheque and personal debt forms', () => {
  test('an overdraft asks for a used amount, takes 0, and a bad quarterly day opens the section', async ({ page }) => {
    await openForm(page, 'Hesap (KMH)');
    await page.getByRole('button', { name: 'Ziraat', exact: true }).click();
    await field(page, 'Limit').fill('20.000');
    await field(page, 'Aylık faiz oranı').fill('4,25');
    await page.getByRole('radio', { name: '3 ayda bir' }).click();
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await field(page, 'Faiz tahsil günü').fill('40');
    await page.getByRole('button', { name: /Diğer bilgiler/ }).click();
    await submit(page, 'Hesabı ekle');
    await expect(note(page, 'kullanilan')).toHaveText('Kullanmıyorsan 0 yaz');
    await expect(note(page, 'gun')).toHaveText('1 ile 31 arasında bir gün yaz');
    await expect(field(page, 'Kullanılan tutar')).toBeFocused();
    await field(page, 'Kullanılan tutar').fill('0');
    await submit(page, 'Hesabı ekle');
    await expect(field(page, 'Faiz tahsil günü')).toBeFocused();
    await field(page, 'Faiz tahsil günü').fill('15');
    await field(page, 'Tahsil ayları').selectOption('1');
    await submit(page, 'Hesabı ekle');
    await expect(page.getByRole('dialog', { name: /Ziraat Bankası KMH/ })).toBeVisible();
    const data = await saved(page);
    const od = data.portfolio.overdrafts!.at(-1)!;
    expect(od.account).toMatchObject({
      balance: 0,
      terms: [{ charge_frequency: 'quarterly', charge_day: 15, anchor_month: 1, valid_from: TODAY }],
      rates: [{ rate_monthly_bp: 425, valid_from: null }],
    });
    expect(data.labels[od.account.source_id]).toMatchObject({ name: 'Ziraat Bankası KMH', kmh_limit: 2_000_000 });
  });

  test('a note is saved with its creditor as name', async ({ page }) => {
    await openForm(page, 'Çek / Senet');
    await page.getByRole('radio', { name: 'Senet' }).click();
    await field(page, 'Tutar').fill('7.500');
    await field(page, 'Vade').fill('2027-02-01');
    await field(page, 'Alacaklı').fill(' Usta Ltd. ');
    await submit(page, 'Senedi ekle');
    await expect(page.getByRole('dialog', { name: /Usta Ltd\./ })).toBeVisible();
    const ob = (await saved(page)).portfolio.obligations!.at(-1)!;
    expect(ob).toMatchObject({ kind: 'note', name: 'Usta Ltd.', source_id: null, amount: 750000, first_date: '2027-02-01', count: 1 });
  });

  test('personal debts: units, bounds and installments that exceed the debt', async ({ page }) => {
    await openForm(page, 'Kişiye borç');
    await field(page, 'Kime').fill('Mehmet');
    await field(page, 'Tutar').fill('100 $');
    await field(page, 'Vade').fill('2027-01-01');
    await submit(page, 'Borcu ekle');
    await expect(note(page, 'tutar')).toHaveText('Birim bu alanla uyuşmuyor');
    await field(page, 'Tutar').fill('1.000');
    await page.getByRole('radio', { name: 'Taksitli' }).click();
    await field(page, 'Aylık taksit').fill('500');
    await field(page, 'Taksit sayısı').fill('241');
    await field(page, 'İlk taksit tarihi').fill('2026-12-01');
    await submit(page, 'Borcu ekle');
    await expect(note(page, 'sayi')).toHaveText('1 ile 240 arasında bir sayı yaz');
    await field(page, 'Taksit sayısı').fill('3');
    await submit(page, 'Borcu ekle');
    await expect(note(page, 'taksit')).toHaveText('Taksitler toplam borcu aşıyor; taksit tutarını ya da sayısını düzelt');
    await expect(field(page, 'Aylık taksit')).toBeFocused();
    await field(page, 'Birim').selectOption('XAU_G');
    await field(page, 'Tutar').fill('250 gr');
    await field(page, 'Aylık taksit').fill('50');
    await submit(page, 'Borcu ekle');
    await expect(page.getByRole('dialog', { name: /Mehmet/ })).toBeVisible();
    const debt = (await saved(page)).portfolio.personal_debts!.at(-1)!.debt;
    expect(debt).toEqual({
      id: debt.id,
      unit: 'XAU_G',
      principal: 250000,
      counterparty: 'Mehmet',
      open_ended: false,
      installment_amount: 50000,
      count: 3,
      first_date: '2026-12-01',
      frequency: 'monthly',
    });
  });

  test('a single-date gold debt reopens with "Tek tarih", its grams and date, and saves unchanged', async ({ page }) => {
    await openApp(page, { fixture: 'formlar' });
    await page.getByRole('combobox', { name: 'Ara' }).fill('Ayşe');
    await page.getByRole('option', { name: /Ayşe/ }).first().click();
    await page.getByRole('button', { name: 'Düzenle' }).click();
    await expect(page.getByRole('dialog', { name: 'Kişiye borç düzenle' })).toBeVisible();
    await expect(page.getByRole('radio', { name: 'Tek tarih' })).toHaveAttribute('aria-checked', 'true');
    await expect(field(page, 'Tutar')).toHaveValue('3,593');
    await expect(field(page, 'Vade')).toHaveValue('2027-01-15');
    await submit(page, 'Kaydet');
    await expect(page.getByRole('dialog', { name: 'Kişiye borç düzenle' })).toHaveCount(0);
    const { owner_id, ...entry } = (await saved(page)).portfolio.personal_debts![0];
    expect(owner_id).toBe('kisisel');
    expect(entry).toEqual({
      debt: {
        id: 'borc',
        unit: 'XAU_G',
        principal: 3593,
        counterparty: 'Ayşe',
        open_ended: false,
        installment_amount: 3593,
        count: 1,
        first_date: '2027-01-15',
        frequency: 'monthly',
      },
    });
  });
});

test.describe('accessibility of each form', () => {
  test.setTimeout(60_000);
  const FORMS = [
    ['Kart', 'Kartı ekle'],
    ['Kredi', 'Krediyi ekle'],
    ['Taksit', 'Taksiti ekle'],
    ['Düzenli ödeme', 'Ödemeyi ekle'],
    ['Hesap (KMH)', 'Hesabı ekle'],
    ['Çek / Senet', 'Çeki ekle'],
    ['Kişiye borç', 'Borcu ekle'],
  ] as const;
  for (const theme of ['koyu', 'acik'] as const) {
    for (const [tile, submitName] of FORMS) {
      test(`${tile} with its errors showing (${theme})`, async ({ page }) => {
        await openForm(page, tile, theme);
        const more = page.getByRole('button', { name: /Diğer bilgiler/ });
        if (await more.count()) await more.click();
        await submit(page, submitName);
        await expect(page.locator('[role=alert]').first()).toBeVisible();
        await expectAccessible(page);
      });
    }
    test(`card edit sheet (${theme})`, async ({ page }) => {
      await openApp(page, { theme, fixture: 'formlar' });
      await page.getByRole('combobox', { name: 'Ara' }).fill('Bonus');
      await page.getByRole('option', { name: /Bonus/ }).first().click();
      await page.getByRole('button', { name: 'Düzenle' }).click();
      await expect(page.getByRole('dialog', { name: 'Kartı düzenle' })).toBeVisible();
      await expectAccessible(page);
    });
  }
});
