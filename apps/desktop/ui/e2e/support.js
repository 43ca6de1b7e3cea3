import AxeBuilder from '@axe-core/playwright';
import { expect } from '@playwright/test';
// What the browser tests of the screens share: error watching, themes, test portfolios and
// the accessibility check.
/** Collects script errors, policy violations and failed loads (the favicon probe aside). */
export function watchErrors(page) {
    const errors = [];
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
/** Opens the preview with a stored theme and, optionally, a test portfolio ("bos", "buyuk"). */
export async function openApp(page, options = {}) {
    await page.addInitScript((theme) => {
        if (theme && !sessionStorage.getItem('tema-kuruldu')) {
            localStorage.setItem('tessarin.tema', theme);
            sessionStorage.setItem('tema-kuruldu', '1');
        }
    }, options.theme ?? null);
    await page.goto(options.fixture ? `./?fixture=${options.fixture}` : './');
    await expect(page.getByRole('heading', { level: 1 })).toBeVisible();
}
/** An empty portfolio opens the setup wizard on first start: waits for it, then closes it. */
export async function closeWizard(page) {
    const wizard = page.getByRole('dialog', { name: "Pelundo'ya hoş geldin" });
    await expect(wizard).toBeVisible();
    await expect(async () => {
        await page.keyboard.press('Escape');
        await expect(wizard).toHaveCount(0, { timeout: 1000 });
    }).toPass();
}
/** Goes to a main tab through the navigation. */
export async function goTo(page, tab) {
    await page
        .getByRole('navigation', { name: 'Ana menü' })
        .getByRole('button', { name: tab, exact: true })
        .click();
    await expect(page.getByRole('heading', { level: 1, name: tab === 'Ödemeler' ? 'Ödemeler' : tab })).toBeVisible();
}
/** No serious or critical accessibility violation on the page as it stands. */
export async function expectAccessible(page) {
    // Colours measured halfway through a layer's fade-in are not the ones a person reads.
    await page.waitForFunction(() => document.getAnimations().every((a) => a.playState !== 'running'));
    const result = await new AxeBuilder({ page }).analyze();
    const bad = result.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.nodes
        .map((n) => n.target.join(' '))
        .slice(0, 5)
        .join(' | ')}`);
    expect(bad).toEqual([]);
}
