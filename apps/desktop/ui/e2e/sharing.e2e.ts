import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { expect, test, type Browser, type Page } from '@playwright/test';
import { decryptRecord } from '../sync/records';
import { newUnitKey } from '../sync/keys';
import { closeWizard, expectAccessible, openApp, watchErrors } from './support';

// Two people on two machines: two Chromium contexts of the preview built for the backend
// stand-in (scripts/tests/23-sharing.sh starts it and passes its outbox and database).

const OUTBOX = process.env.BACKEND_OUTBOX;
test.skip(!OUTBOX, 'needs the backend stand-in: scripts/tests/23-sharing.sh');
// One long story: a retry would only repeat it against a backend that already holds its users.
test.describe.configure({ retries: 0 });
test.use({ actionTimeout: 15_000 });

const unique = (name: string) => `${name}-${Math.random().toString(36).slice(2, 8)}@deneme.example`;

async function codeFor(email: string): Promise<string> {
  let code = '';
  await expect
    .poll(() => {
      const mails = readFileSync(OUTBOX!, 'utf8')
        .split('\n')
        .filter(Boolean)
        .map((l) => JSON.parse(l) as { email: string; code: string })
        .filter((m) => m.email === email);
      code = mails.at(-1)?.code ?? '';
      return code;
    })
    .not.toBe('');
  return code;
}

// The server itself, behind every rule.
const server = (sql: string) =>
  execFileSync('psql', [process.env.BACKEND_DB!, '-At', '-F', '\t', '-c', sql], {
    encoding: 'utf8',
  }).trim();

const sheetOf = (page: Page) => page.getByRole('dialog', { name: 'Paylaşım ve eşitleme' });

async function openSheet(page: Page) {
  if (await sheetOf(page).count()) return sheetOf(page);
  await page.getByRole('button', { name: 'Ayarlar', exact: true }).first().click();
  await page
    .getByRole('dialog', { name: 'Ayarlar' })
    .getByRole('button', { name: /^Paylaşım ve eşitleme/ })
    .click();
  await expect(sheetOf(page)).toBeVisible();
  return sheetOf(page);
}

async function closeSheet(page: Page) {
  await sheetOf(page).getByRole('button', { name: 'Kapat' }).last().click();
  // The sheet returns to the settings sheet it was opened from.
  await page
    .getByRole('dialog', { name: 'Ayarlar' })
    .getByRole('button', { name: 'Kapat' })
    .last()
    .click();
  await expect(page.getByRole('dialog')).toHaveCount(0);
}

/** Every check in both palettes: the page's own theme, then the other one. */
async function accessibleInBothThemes(page: Page) {
  const root = page.locator('html');
  const own = await root.getAttribute('data-theme');
  for (const theme of ['dark', 'light']) {
    await root.evaluate((el, t) => el.setAttribute('data-theme', t), theme);
    await expectAccessible(page);
  }
  await root.evaluate((el, t) => el.setAttribute('data-theme', t!), own);
}

async function shoot(page: Page, name: string) {
  for (const [w, h] of [
    [1280, 800],
    [1024, 680],
  ]) {
    await page.setViewportSize({ width: w, height: h });
    await page.screenshot({ path: test.info().outputPath(`${name}-${w}x${h}.png`) });
  }
  await page.setViewportSize({ width: 1280, height: 800 });
}

/** Signs in through the sheet; gives the account recovery code when one was shown. */
async function signIn(page: Page, email: string, check = false): Promise<string | null> {
  const sheet = await openSheet(page);
  if (check) {
    await accessibleInBothThemes(page);
    await shoot(page, 'giris');
  }
  await sheet.getByLabel('E-posta', { exact: true }).fill(email);
  await sheet.getByRole('button', { name: 'Kod gönder' }).click();
  const field = sheet.getByLabel('E-postana gelen kod ya da giriş bağlantısı');
  await expect(field).toBeFocused();
  await expect(sheet.getByLabel('E-posta', { exact: true })).toBeDisabled();
  const signInButton = sheet.getByRole('button', { name: 'Giriş yap' });
  await field.fill('12345');
  await expect(signInButton).toBeDisabled();
  if (check) {
    await accessibleInBothThemes(page);
    await shoot(page, 'kod');
  }
  await field.fill(await codeFor(email));
  await signInButton.click();
  const heading = sheet.getByRole('heading', { name: /^Hesap kurtarma kodu/ });
  await expect(heading).toBeVisible();
  if ((await heading.textContent()) !== 'Hesap kurtarma kodun') return null;
  const code = (await sheet.locator('.paylasim-kod').textContent())!;
  expect(code).toMatch(/^[A-HJ-NP-Z2-9]{4}(-[A-HJ-NP-Z2-9]{4}){5}$/);
  if (check) await accessibleInBothThemes(page);
  await sheet.getByRole('button', { name: 'Kaydettim' }).click();
  return code;
}

async function turnOn(page: Page, email: string, owners: number, check = false) {
  const sheet = sheetOf(page);
  await expect(sheet.getByText(`${email} olarak giriş yaptın.`)).toBeVisible();
  await expect(
    sheet.getByText(`Her profil (${owners}) ayrı paylaşılır`, { exact: false }),
  ).toBeVisible();
  if (check) await accessibleInBothThemes(page);
  await sheet.getByRole('button', { name: 'Eşitlemeyi aç' }).click();
  await expect(sheet.getByRole('heading', { name: 'Eşitlendi' })).toBeVisible({ timeout: 15_000 });
}

async function syncNow(page: Page) {
  const sheet = await openSheet(page);
  const before = await sheet.locator('.paylasim-durum small').textContent();
  await sheet.getByRole('button', { name: 'Şimdi eşitle' }).click();
  await expect(sheet.getByRole('heading', { name: 'Eşitlendi' })).toBeVisible({ timeout: 15_000 });
  return before;
}

async function person(browser: Browser, fixture: string, theme: 'koyu' | 'acik') {
  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = watchErrors(page);
  await page.setViewportSize({ width: 1280, height: 800 });
  await openApp(page, { theme, fixture });
  return { page, errors, context };
}

test('two people share a profile: consent, a payment, a refused edit, removal, ciphertext only', async ({
  browser,
}) => {
  test.setTimeout(240_000);
  const emailA = unique('yonetici');
  const emailB = unique('muhasebeci');
  const a = await person(browser, 'ayarlar', 'koyu');
  const b = await person(browser, 'bos', 'acik');
  await closeWizard(b.page);

  // A signs in, keeps the recovery code, turns sharing on for both of their profiles.
  const codeA = await signIn(a.page, emailA, true);
  expect(codeA).not.toBeNull();
  await turnOn(a.page, emailA, 2, true);
  const atlas = sheetOf(a.page).getByRole('region', { name: 'Atlas Lojistik' });
  await expect(atlas.getByText('Rolün: Yönetici')).toBeVisible();
  await expect(atlas.getByRole('list', { name: 'Atlas Lojistik üyeleri' })).toContainText(
    `${emailA} (sen)`,
  );
  await atlas.getByLabel('Atlas Lojistik için davet e-postası').fill(emailB);
  await expect(atlas.getByLabel('Rol')).toHaveValue('muhasebeci');
  await atlas.getByRole('button', { name: 'Davet et' }).click();
  await expect(atlas.getByRole('listitem').filter({ hasText: emailB })).toContainText(
    'Davet gönderildi',
  );
  await closeSheet(a.page);

  // A adds a card to the shared profile.
  await a.page
    .getByLabel('Profil', { exact: true })
    .first()
    .selectOption({ label: 'Atlas Lojistik' });
  await a.page.getByRole('button', { name: 'Ekle', exact: true }).first().click();
  await a.page
    .getByRole('dialog', { name: 'Ne eklemek istersin?' })
    .getByRole('button', { name: /^Kart/ })
    .first()
    .click();
  await a.page.getByRole('button', { name: 'Tümü ›' }).click();
  await a.page.getByLabel('Banka ara').fill('yapı');
  await a.page
    .locator('.banka-ara')
    .getByRole('button', { name: 'Yapı Kredi', exact: true })
    .click();
  await a.page.getByRole('dialog').getByLabel('Kart adı', { exact: true }).fill('Ortak kart');
  await a.page.getByRole('dialog').getByLabel('Hesap kesim günü', { exact: true }).fill('11');
  await a.page.getByRole('button', { name: 'Kartı ekle', exact: true }).click();
  await expect(a.page.getByRole('dialog', { name: /Ortak kart/ })).toBeVisible();
  await a.page.keyboard.press('Escape');

  // B signs in and turns sharing on and is asked first; A learns of B only once B accepts,
  // and A's next run hands B the key.
  expect(await signIn(b.page, emailB)).not.toBeNull();
  await turnOn(b.page, emailB, 1);
  await syncNow(b.page);
  const invitation = sheetOf(b.page).getByRole('listitem').filter({ hasText: 'davet etti' });
  await expect(invitation).toContainText(
    `${emailA} seni bir profile Muhasebeci olarak davet etti.`,
  );
  await accessibleInBothThemes(b.page);
  await syncNow(a.page);
  const members = sheetOf(a.page).getByRole('list', { name: 'Atlas Lojistik üyeleri' });
  await expect(members.getByRole('listitem').filter({ hasText: emailB })).toContainText(
    'Davet gönderildi',
  );
  await invitation.getByRole('button', { name: 'Kabul et' }).click();
  await expect(invitation).toHaveCount(0);
  await syncNow(a.page);
  await expect(members.getByRole('listitem').filter({ hasText: emailB })).toContainText('Etkin');
  await expect(members.getByLabel(`${emailB} rolü`)).toHaveValue('muhasebeci');
  await accessibleInBothThemes(a.page);
  await members.scrollIntoViewIfNeeded();
  await shoot(a.page, 'uyeler');
  await syncNow(b.page);
  const shared = sheetOf(b.page).getByRole('region', { name: 'Atlas Lojistik' });
  await expect(shared.getByText('Rolün: Muhasebeci')).toBeVisible({ timeout: 15_000 });
  await expect(shared.getByRole('list', { name: 'Atlas Lojistik üyeleri' })).toContainText(
    `${emailB} (sen)`,
  );
  await expect(shared.getByRole('combobox')).toHaveCount(0);
  await closeSheet(b.page);

  // B sees A's card, may not edit it, and marks the profile's card paid for this period.
  await b.page.getByRole('combobox', { name: 'Ara' }).fill('Ortak');
  await b.page
    .getByRole('option', { name: /Ortak kart/ })
    .first()
    .click();
  const drawer = b.page.getByRole('dialog', { name: /Ortak kart/ });
  await expect(
    drawer.getByText(
      'Bu kayıtta rolün Muhasebeci: Ödendi işaretleyebilirsin, kaydı değiştiremezsin.',
    ),
  ).toBeVisible();
  await expect(drawer.getByRole('button', { name: 'Düzenle' })).toHaveCount(0);
  await b.page.keyboard.press('Escape');
  const rent = b.page
    .getByRole('region', { name: 'Yaklaşan ödemeler' })
    .getByRole('listitem')
    .filter({ hasText: 'Atlas kartı' });
  await rent.getByRole('button', { name: 'Ödendi' }).click();
  const pay = b.page.getByRole('dialog');
  await pay.getByRole('radio', { name: 'Tutarı bilmiyorum, yalnız ödendi işaretle' }).check();
  await pay.getByRole('button', { name: 'Ödendi olarak işaretle' }).click();
  await expect(rent).toHaveCount(0);
  await expect(async () => {
    if (await pay.count()) await b.page.keyboard.press('Escape');
    await expect(pay).toHaveCount(0, { timeout: 1000 });
  }).toPass();

  // Renaming A's profile is refused with the role's text, and nothing changes.
  await b.page.getByRole('button', { name: 'Ayarlar', exact: true }).first().click();
  const settings = b.page.getByRole('dialog', { name: 'Ayarlar' });
  await settings
    .getByRole('listitem')
    .filter({ hasText: 'Atlas Lojistik' })
    .getByRole('button', { name: 'Düzenle' })
    .click();
  await settings.getByLabel('Profil adı').fill('Benim şirketim');
  await settings.getByRole('button', { name: 'Kaydet' }).click();
  const refused = b.page.getByRole('alert').filter({ hasText: 'Son değişiklik kaydedilemedi' });
  await expect(refused).toContainText(
    'Atlas Lojistik profilinde rolün Muhasebeci: yalnız Ödendi işaretleyebilirsin, kayıt değiştiremezsin.',
  );
  await refused.getByRole('button', { name: 'Kapat' }).click();
  await expect(settings.getByText('Atlas Lojistik', { exact: true })).toBeVisible();
  await settings.getByRole('button', { name: /^Paylaşım ve eşitleme/ }).click();
  await syncNow(b.page);
  await closeSheet(b.page);

  // A's next run brings B's payment: the card's period leaves A's upcoming list.
  const rentA = a.page
    .getByRole('region', { name: 'Yaklaşan ödemeler' })
    .getByRole('listitem')
    .filter({ hasText: 'Atlas kartı' });
  await expect(rentA).toHaveCount(1);
  // The server also hands out a damaged row: it is set aside, the run goes on, the sheet says so.
  server(
    `insert into kayitlar (birim, varlik, id, sifreli, anahtar_surumu, silindi)
     select birim, 'payments', 'bozuk', 'v1.AAAA.BBBB', 1, false from uyelikler where eposta = '${emailB}'`,
  );
  await syncNow(a.page);
  await expect(
    sheetOf(a.page).getByRole('list', { name: 'Eşitleme uyarıları' }),
  ).toContainText('Atlas Lojistik profilinde 1 kayıt okunamadı; ayrı tutuldu, verine eklenmedi.');
  await accessibleInBothThemes(a.page);
  await closeSheet(a.page);
  await expect(rentA).toHaveCount(0);

  // A's second device needs the account recovery code, then sees the same profiles.
  const c = await person(browser, 'bos', 'koyu');
  await closeWizard(c.page);
  expect(await signIn(c.page, emailA)).toBeNull();
  const recovery = sheetOf(c.page);
  await expect(recovery.getByRole('button', { name: 'Aç' })).toBeDisabled();
  await accessibleInBothThemes(c.page);
  await recovery
    .getByRole('textbox', { name: 'Kurtarma kodu' })
    .fill(codeA!.toLowerCase().replaceAll('-', ' '));
  await recovery.getByRole('button', { name: 'Aç' }).click();
  await turnOn(c.page, emailA, 1);
  await expect(sheetOf(c.page).getByRole('region', { name: 'Atlas Lojistik' })).toBeVisible({
    timeout: 15_000,
  });
  await c.context.close();

  // A removes B; B's next run drops the profile and every record of it.
  await openSheet(a.page);
  const rowB = sheetOf(a.page)
    .getByRole('list', { name: 'Atlas Lojistik üyeleri' })
    .getByRole('listitem')
    .filter({ hasText: emailB });
  await rowB.getByRole('button', { name: 'Çıkar' }).click();
  await expect(rowB).toHaveCount(0, { timeout: 15_000 });
  await syncNow(b.page);
  await expect(sheetOf(b.page).getByRole('region', { name: 'Atlas Lojistik' })).toHaveCount(0);
  await closeSheet(b.page);
  await b.page.getByRole('combobox', { name: 'Ara' }).fill('Ortak');
  await expect(b.page.getByText('“Ortak” için sonuç yok')).toBeVisible();

  // The server holds only ciphertext that no other key opens.
  const rows = server('select birim, varlik, id, sifreli from kayitlar')
    .split('\n')
    .map((l) => l.split('\t'));
  expect(rows.length).toBeGreaterThan(10);
  for (const [birim, varlik, id, sifreli] of rows) {
    expect(sifreli).not.toMatch(/Atlas|Ortak|Depo|Kişisel|statement_day|amount/);
    if (sifreli === '-') continue;
    expect(sifreli).toMatch(/^v[12]\.[\w-]+\.[\w-]+$/);
    await expect(decryptRecord(newUnitKey(), birim, varlik, id, sifreli)).rejects.toThrow();
  }
  expect([...a.errors, ...b.errors]).toEqual([]);
});
