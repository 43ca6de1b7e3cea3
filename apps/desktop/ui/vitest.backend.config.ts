import { defineConfig } from 'vitest/config';

// Integration tests against a running backend stand-in (scripts/tests/30-backend.sh starts
// it and passes BACKEND_URL, BACKEND_KEY and BACKEND_OUTBOX).
export default defineConfig({
  test: {
    include: ['itest/**/*.itest.ts'],
    environment: 'node',
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
