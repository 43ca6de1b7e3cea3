import { defineConfig } from '@playwright/test';
import { CHROMIUM } from './e2e/chromium';
// Browser tests of the built preview. scripts/tests/21-ui-browser.sh serves the build and
// passes its address in PELUNDO_PREVIEW_URL; Debian's Chromium stands in for a downloaded one.
export default defineConfig({
    testDir: 'e2e',
    testMatch: '**/*.e2e.ts',
    timeout: 30_000,
    workers: 1,
    // A loaded CI machine sometimes drops a key press made the instant a layer appears; a test
    // that passes on its second run is reported as flaky rather than failing the whole run.
    retries: 1,
    use: {
        baseURL: process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/',
        locale: 'tr-TR',
        timezoneId: 'UTC',
        launchOptions: CHROMIUM,
    },
});
