import { readFile } from 'node:fs/promises';
import { expect, test, type Page } from '@playwright/test';
import { loadWorkbookTools, templateCsv, type AppData } from '../engine';
import { expectAccessible, goTo, openApp, watchErrors, type Theme } from './support';

// The import dialog through its real controls, on the "formlar" portfolio whose saves the page
// keeps for reading back.

const COUNTS_TEMPLATE = '5 hazır · 0 eksik · 0 okunamadı · 0 tekrar';

async function openImport(page: Page, theme: Theme = 'koyu') {
  await openApp(page, { theme, fixture: 'formlar' });
  return openDialog(page);
}

async function openDialog(page: Page) {
  await page.getByRole('button', { name: 'Ekle', exact: true }).first().click();
  await page.getByRole('dialog', { name: 'Ne eklemek istersin?' }).getByRole('button', { name: /^Excel'den aktar/ }).click();
  const dialog = page.getByRole('dialog', { name: "Excel'den aktar" });
  await expect(dialog.getByRole('button', { name: 'Dosya seç' })).toBeVisible();
  return dialog;
}

const choose = (page: Page, name: string, text: string | Buffer) =>
  page.locator('input[type=file]').setInputFiles({ name, mimeType: 'text/csv', buffer: Buffer.from(text) });

const saved = (page: Page) =>
  page.evaluate(() => (window as unknown as { __kaydedilen?: AppData }).__kaydedilen ?? null);

for (const theme of ['koyu', 'acik'] as const) {
  test(`the template downloaded, chosen unchanged and added (${theme})`, async ({ page }) => {
    const errors = watchErrors(page);
    const dialog = await openImport(page, theme);
    await expectAccessible(page);

    const downloading = page.waitForEvent('download');
    await dialog.getByRole('button', { name: 'Şablonu indir' }).click();
    const download = await downloading;
    expect(download.suggestedFilename()).toBe('Pelundo aktarma şablonu.csv');
    const bytes = await readFile((await download.path())!);
    expect(bytes.toString('utf8')).toBe(templateCsv());
    await expect(dialog.getByText('Şablon indirildi.')).toBeVisible();

    await choose(page, download.suggestedFilename(), bytes);
    await expect(dialog.getByText(COUNTS_TEMPLATE)).toBeVisible();
    await expect(dialog.getByLabel('Son ödeme', { exact: true })).toHaveValue('8');
    await expectAccessible(page);

    await dialog.getByRole('button', { name: '5 kaydı ekle' }).click();
    await expect(dialog.getByText('5 kayıt eklendi.')).toBeVisible();
    await expect(dialog.getByRole('button', { name: 'Dosya seç' })).toBeVisible();
    const data = (await saved(page))!;
    const names = Object.values(data.labels).map((l) => l.name);
    for (const name of ['ÖRNEK Bonus', 'ÖRNEK İhtiyaç kredisi', 'ÖRNEK Kira', 'Atlas Lojistik', 'Ahmet'])
      expect(names).toContain(name);
    await expectAccessible(page);
    await dialog.getByRole('button', { name: 'Tamam' }).click();
    await expect(dialog).toBeHidden();
    expect(errors).toEqual([]);
  });
}

// A workbook of three sheets as a person might keep it: a notes sheet first, the debts on the
// second under a merged title row, amounts as numbers and the first date as a date.
async function workbookBytes(): Promise<Buffer> {
  const { writeXlsx } = await loadWorkbookTools();
  return Buffer.from(
    writeXlsx(
      [
        { name: 'Notlar', headers: ['Hatırlatma'], rows: [['Ayın 5i kira']] },
        {
          name: 'Borçlarım',
          headers: ['Tür', 'Banka', 'Ad', 'Kesim günü', 'Son ödeme günü', 'Dönem borcu', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi'],
          rows: [
            ['Kredi kartı', 'Akbank', 'Axess Şölen', 5, 15, { minor: 1245050, unit: 'TRY' }, null, null, null],
            ['Kredi', 'İş Bankası', 'Ev kredisi', null, null, null, { minor: 850000, unit: 'TRY' }, 24, { date: '2026-12-15' }],
          ],
        },
        { name: 'Boş', headers: ['x'], rows: [] },
      ],
      '2026-11-14',
    ),
  );
}

test('a workbook chosen in the dialog: its recognised sheet first, the other sheet a choice away, rows added', async ({ page }) => {
  const errors = watchErrors(page);
  const dialog = await openImport(page);
  await page.locator('input[type=file]').setInputFiles({
    name: 'Borçlarım.xlsx',
    mimeType: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
    buffer: await workbookBytes(),
  });
  await expect(dialog.getByText('2 hazır · 0 eksik · 0 okunamadı · 0 tekrar')).toBeVisible();
  const sheet = dialog.getByLabel('Sayfa', { exact: true });
  await expect(sheet.locator('option')).toHaveText(['Borçlarım', 'Notlar']);
  await expect(dialog.getByRole('listitem').filter({ hasText: 'Satır 2' })).toContainText('Axess Şölen');
  await expectAccessible(page);
  await sheet.selectOption({ label: 'Notlar' });
  await expect(dialog.getByText('0 hazır · 0 eksik · 1 okunamadı · 0 tekrar')).toBeVisible();
  await sheet.selectOption({ label: 'Borçlarım' });
  await dialog.getByRole('button', { name: '2 kaydı ekle' }).click();
  await expect(dialog.getByText('2 kayıt eklendi.')).toBeVisible();
  const data = (await saved(page))!;
  const card = Object.entries(data.labels).find(([, l]) => l.name === 'Axess Şölen')![0];
  const statement = data.portfolio.cards!.find((c) => c.account.source_id === card)!.account.statements[0];
  expect(statement.statement_amount).toBe(1245050);
  expect(data.portfolio.loans!.find((l) => data.labels[l.id]?.name === 'Ev kredisi')!.first_date).toBe('2026-12-15');
  expect(errors).toEqual([]);
});

test('a password-protected workbook is refused with its message and the start view stays', async ({ page }) => {
  const dialog = await openImport(page);
  const bytes = Buffer.alloc(4096);
  Buffer.from([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]).copy(bytes);
  Buffer.from('EncryptionInfo', 'utf16le').copy(bytes, 1024);
  await choose(page, 'Gizli.xlsx', bytes);
  await expect(dialog.getByRole('alert')).toHaveText(
    "Bu Excel dosyası parolayla korunuyor. Excel'de parolayı kaldırıp kaydet, sonra yeniden seç.",
  );
  await expect(dialog.getByRole('button', { name: 'Şablonu indir' })).toBeVisible();
  await expect(dialog.getByRole('button', { name: /kaydı ekle$/ })).toHaveCount(0);
});

test('"Hepsi kart" fills an empty kind column and leaves a row saying "Kredi" a loan', async ({ page }) => {
  const dialog = await openImport(page);
  await choose(page, 'kartlar.csv', 'Tür;Banka;Ad;Kesim;Son ödeme\n;Akbank;Axess;5;15\nKredi;Akbank;İhtiyaç;;\n');
  await expect(dialog.getByText('0 hazır · 2 eksik · 0 okunamadı · 0 tekrar')).toBeVisible();
  await expect(dialog.getByRole('listitem').filter({ hasText: 'Satır 2' })).toContainText('eksik: Tür');
  await expect(dialog.getByRole('button', { name: '0 kaydı ekle' })).toBeDisabled();
  await dialog.getByLabel('Tür', { exact: true }).first().selectOption({ label: 'Hepsi kart' });
  await expect(dialog.getByText('1 hazır · 1 eksik · 0 okunamadı · 0 tekrar')).toBeVisible();
  await expect(dialog.getByRole('listitem').filter({ hasText: 'Satır 3' })).toContainText(
    'eksik: Taksit tutarı, Taksit sayısı, İlk tarih / vade',
  );
});

test('remapping "Son ödeme" to "—" turns the card row incomplete', async ({ page }) => {
  const dialog = await openImport(page);
  await choose(page, 'şablon.csv', templateCsv());
  await expect(dialog.getByText(COUNTS_TEMPLATE)).toBeVisible();
  await dialog.getByLabel('Son ödeme', { exact: true }).selectOption({ label: '—' });
  await expect(dialog.getByRole('listitem').filter({ hasText: 'ÖRNEK Bonus' })).toContainText('eksik: Son ödeme');
  await expect(dialog.getByText(/^3 hazır · 2 eksik/)).toBeVisible();
});

test("the previous generation's JSON brings its cards; other JSON is refused", async ({ page }) => {
  const dialog = await openImport(page);
  await choose(page, 'notlar.json', '{"notes": []}');
  await expect(dialog.getByRole('alert')).toHaveText('Bu dosya eski Tessarin verisi değil.');
  await choose(page, 'bozuk.json', '{');
  await expect(dialog.getByRole('alert')).toHaveText('JSON dosyası okunamadı.');
  const legacy = {
    owners: [{ id: 'o1', name: 'Eski profil', owner_type: 'business' }],
    cards: [
      { id: 'eski-1', bank: 'Akbank', nickname: 'Eski Axess', statement_day: 5, due_day: 15, current_debt: '1250,5', owner_id: 'o1' },
      { id: 'eski-2', bank: 'QNB', statement_day: 3 },
    ],
    transactions_count: 7,
  };
  await choose(page, 'tessarin.json', JSON.stringify(legacy));
  await expect(dialog.getByText('Eski Tessarin verisi: 2 kart, 1 profil, 7 hareket (aktarılmaz).')).toBeVisible();
  await expectAccessible(page);
  await dialog.getByRole('button', { name: 'Aktar', exact: true }).click();
  await expect(
    dialog.getByText(
      '1 kart ve 1 profil eklendi, 1 kart atlandı (kesim/son ödeme günü eksik). 7 hareket (harcama/ödeme günlüğü) aktarılmadı; yeni uygulama ödemeleri ekstreye bağlar.',
    ),
  ).toBeVisible();
  const data = (await saved(page))!;
  expect(data.labels['eski-1']).toMatchObject({ name: 'Eski Axess', bank_id: 'akbank' });
  expect(data.portfolio.cards!.find((c) => c.account.source_id === 'eski-1')).toMatchObject({
    owner_id: 'o1',
    account: { tax_profile: 'commercial', balance_snapshots: [{ amount: 125_050 }] },
  });
});

test('a sheet of 10,000 rows is planned in slices and shows its counts', async ({ page }) => {
  const dialog = await openImport(page);
  const [header, ...rows] = templateCsv().trim().split('\r\n');
  const lines = [header, ...Array.from({ length: 10_000 }, (_, i) => rows[i % 5].replace('ÖRNEK', `Satır ${i}`))];
  const started = Date.now();
  await choose(page, 'büyük.csv', lines.join('\r\n'));
  await expect(dialog.getByText('10000 hazır · 0 eksik · 0 okunamadı · 0 tekrar')).toBeVisible({ timeout: 20_000 });
  console.log(`import preview of 10,000 rows in the page: ${Date.now() - started} ms to counts shown`);
  await expect(dialog.getByRole('button', { name: '10000 kaydı ekle' })).toBeEnabled();
  await expect(dialog.getByRole('listitem')).toHaveCount(50);
});

const CARD_HEADER = 'Tür;Banka;Ad;Dönem borcu;Kesim günü;Son ödeme günü';
const cardRows = (amount: string) =>
  [CARD_HEADER, ...Array.from({ length: 100 }, (_, i) => `Kredi kartı;Akbank;Kart ${i};${amount};5;15`)].join('\n');

test('amounts past the bound stop the plan; the largest that may be added leave every tab showing its screen', async ({ page }) => {
  const errors = watchErrors(page);
  const dialog = await openImport(page);
  await choose(page, 'taşan.csv', cardRows('999.999.999.999,99'));
  await expect(dialog.getByRole('alert')).toHaveText('Satır 2: Tutar çok büyük');
  await expect(dialog.getByRole('button', { name: '0 kaydı ekle' })).toBeDisabled();

  await dialog.getByRole('button', { name: 'Kapat' }).last().click();
  const again = await openDialog(page);
  await choose(page, 'en-büyük.csv', cardRows('1.000.000.000'));
  await expect(again.getByText('100 hazır · 0 eksik · 0 okunamadı · 0 tekrar')).toBeVisible();
  await again.getByRole('button', { name: '100 kaydı ekle' }).click();
  await expect(again.getByText('100 kayıt eklendi.')).toBeVisible();
  await again.getByRole('button', { name: 'Tamam' }).click();
  for (const tab of ['Bugün', 'Ödemeler', 'Kartlar', 'Takvim', 'Analiz', 'Hareketler']) {
    await goTo(page, tab);
    await expect(page.getByText('Bu ekran açılamadı')).toHaveCount(0);
  }
  expect(errors).toEqual([]);
});

test('a header of 500,000 fields: the first 100 columns are read and the user is told', async ({ page }) => {
  const dialog = await openImport(page);
  const header = Array.from({ length: 500_000 }, (_, i) => (i === 1 ? 'Banka' : `s${i}`)).join(';');
  await choose(page, 'geniş.csv', `${header}\nx;Akbank\n`);
  await expect(dialog.getByRole('note').filter({ hasText: 'Yalnız ilk 100 sütun okundu' })).toBeVisible();
  await expect(dialog.getByLabel('Banka', { exact: true }).locator('option')).toHaveCount(101);
  await expect(dialog.getByLabel('Banka', { exact: true })).toHaveValue('1');
});

test('a file over the size bound is refused with a message', async ({ page }) => {
  const dialog = await openImport(page);
  await choose(page, 'dev.csv', Buffer.alloc(10 * 1024 * 1024 + 1, 'a'));
  await expect(dialog.getByRole('alert')).toHaveText('Dosya çok büyük; en fazla 10 MB okunur.');
});

test('a file imported again offers to skip the rows already in the portfolio', async ({ page }) => {
  const dialog = await openImport(page);
  await choose(page, 'şablon.csv', templateCsv());
  await dialog.getByRole('button', { name: '5 kaydı ekle' }).click();
  await expect(dialog.getByText('5 kayıt eklendi.')).toBeVisible();
  await choose(page, 'şablon.csv', templateCsv());
  const skip = dialog.getByRole('checkbox', { name: 'Portföyde zaten olan 5 satırı atla' });
  await expect(skip).toBeChecked();
  await expect(dialog.getByRole('button', { name: '0 kaydı ekle' })).toBeDisabled();
  await expect(dialog.getByRole('listitem').filter({ hasText: 'ÖRNEK Bonus' })).toContainText('portföyde var');
  await expectAccessible(page);
  await skip.uncheck();
  await expect(dialog.getByRole('button', { name: '5 kaydı ekle' })).toBeEnabled();
});

test('a portfolio already holding amounts whose sum leaves the range opens every tab, the total saying so', async ({ page }) => {
  const errors = watchErrors(page);
  await openApp(page, { fixture: 'devasa' });
  for (const tab of ['Bugün', 'Ödemeler', 'Kartlar', 'Takvim', 'Analiz', 'Hareketler']) {
    await goTo(page, tab);
    await expect(page.getByText('Bu ekran açılamadı')).toHaveCount(0);
    if (tab === 'Bugün') await expect(page.getByText('Tutar hesaplanamadı').first()).toBeVisible();
  }
  expect(errors).toEqual([]);
});
