import { expect, test } from '@playwright/test';
import { expectAccessible, watchErrors, type Theme } from './support';

// The load failure's recovery panel in the preview (a vault this session cannot open), in both
// themes: the exact failure text above it, its fields and errors reachable and accessible.
for (const theme of ['koyu', 'acik'] as Theme[]) {
  test(`recovery panel, ${theme}`, async ({ page }) => {
    const errors = watchErrors(page);
    await page.addInitScript((t) => localStorage.setItem('tessarin.tema', t), theme);
    await page.goto('./?fixture=kurtarma');
    await expect(page.getByText(/^Veri açılamadı\./)).toHaveText(
      'Veri açılamadı. Bu Linux oturumunun anahtarlığı veriyi açamadı. Kurtarma anahtarıyla açabilirsin.',
    );
    const panel = page.getByRole('region', { name: 'Verine yeniden ulaş' });
    await expect(panel).toBeVisible();
    await expectAccessible(page);

    // Keyboard path: field, then its button, which opens once 24 symbols are typed.
    const field = panel.getByRole('textbox', { name: 'Kurtarma anahtarı', exact: true });
    await field.focus();
    await page.keyboard.type('abcd-efgh-jklm-npqr-stuv-wxyz');
    await page.keyboard.press('Tab');
    const open = panel.getByRole('button', { name: 'Kurtarma anahtarıyla aç' });
    await expect(open).toBeFocused();
    await page.keyboard.press('Enter');
    // The preview has no host: the refusal shows under the field, the key kept and selected.
    await expect(panel.getByRole('alert')).toHaveText('Beklenmeyen bir hata oluştu.');
    await expect(field).toHaveValue('abcd-efgh-jklm-npqr-stuv-wxyz');
    await expect
      .poll(() => field.evaluate((el: HTMLInputElement) => [el.selectionStart, el.selectionEnd]))
      .toEqual([0, 29]);
    await expect(field).toHaveAttribute('aria-invalid', 'true');
    await expectAccessible(page);
    expect(errors).toEqual([]);
  });
}
