import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
// The host serves the build under a strict content-security policy: no inline script,
// no module-preload polyfill, relative asset paths.
export default defineConfig({
    base: './',
    plugins: [react()],
    build: {
        outDir: '../dist',
        emptyOutDir: true,
        modulePreload: { polyfill: false },
    },
    test: {
        include: ['**/*.test.{ts,tsx}'],
        exclude: ['node_modules/**', 'e2e/**'],
        environment: 'node',
        // Whole-application renders share two cores with the rest of the suite.
        testTimeout: 30_000,
    },
});
