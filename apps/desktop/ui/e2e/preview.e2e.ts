import { expect, test, type Page } from '@playwright/test';

// Collects script errors, policy violations and failed loads (the browser's own favicon probe aside).
function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource'))
      errors.push(m.text());
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && !r.url().endsWith('/favicon.ico'))
      errors.push(`${r.status()} ${r.url()}`);
  });
  return errors;
}

test('the preview shows the demonstration portfolio as of 14 November 2026', async ({ page }) => {
  const errors = watchErrors(page);
  await page.goto('./');
  await expect(page).toHaveTitle('Pelundo');
  await expect(page.getByTestId('onizleme')).toHaveText(
    'Tarayıcı önizlemesi: veriler kaydedilmez.',
  );
  await expect(page.getByTestId('bugun')).toHaveText('Cumartesi, 14 Kasım');
  const cards = page.getByRole('region', { name: 'Kartlar' });
  await expect(cards.getByRole('listitem')).toHaveText([
    'İş Kartı · limit ₺80.000,00 · ekstre ₺12.450,00',
    'Şahsi Kart · limit ₺60.000,00 · ekstre ₺8.700,00',
    'Bonus · limit — · ekstre —',
  ]);
  await expect(page.getByRole('region', { name: 'Krediler' })).toContainText(
    'İhtiyaç Kredisi · ₺90.000,00 · taksit ₺8.500,00',
  );
  await expect(page.getByRole('region', { name: 'Ödemeler' }).getByRole('listitem')).toHaveCount(9);
  await expect(
    page.getByRole('region', { name: 'Kişilere borçlar' }).getByRole('listitem'),
  ).toHaveCount(4);
  await expect(page.getByTestId('odeme-sayisi')).toHaveText('Kayıtlı ödeme: 25');
  expect(errors).toEqual([]);
});
