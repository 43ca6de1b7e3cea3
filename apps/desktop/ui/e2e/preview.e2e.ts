import { expect, test, type Page } from '@playwright/test';

// Collects script errors, policy violations and failed loads (the browser's own favicon probe aside).
function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(m.text());
  });
  page.on('response', (r) => {
    if (r.status() >= 400 && !r.url().endsWith('/favicon.ico')) errors.push(`${r.status()} ${r.url()}`);
  });
  return errors;
}

test('the preview runs without a host and says so', async ({ page }) => {
  const errors = watchErrors(page);
  await page.goto('./');
  await expect(page).toHaveTitle('Pelundo');
  await expect(page.getByTestId('onizleme')).toHaveText('Tarayıcı önizlemesi: veriler kaydedilmez.');
  expect(errors).toEqual([]);
});
