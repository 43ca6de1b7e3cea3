import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createRunner } from './runner';
describe('the synchronisation runner', () => {
    beforeEach(() => vi.useFakeTimers());
    afterEach(() => vi.useRealTimers());
    // Each run takes `ms` of fake time and records when it started and whether it stayed current.
    function runs(ms = 1_000) {
        const started = [];
        const stale = [];
        const runner = createRunner(async (current) => {
            started.push(Date.now());
            await new Promise((r) => setTimeout(r, ms));
            if (!current())
                stale.push(Date.now());
        });
        return { runner, started, stale, t0: Date.now() };
    }
    it('runs once, 4 seconds after the second of two changes made within 4 seconds', async () => {
        const { runner, started, t0 } = runs();
        runner.changed();
        await vi.advanceTimersByTimeAsync(3_000);
        runner.changed();
        await vi.advanceTimersByTimeAsync(3_999);
        expect(started).toEqual([]);
        await vi.advanceTimersByTimeAsync(1);
        expect(started).toEqual([t0 + 7_000]);
    });
    it('never runs two at once: requests during a run become one run 500 ms after it', async () => {
        const { runner, started, t0 } = runs(1_000);
        runner.now();
        runner.now();
        runner.now();
        await vi.advanceTimersByTimeAsync(5_000);
        expect(started).toEqual([t0, t0 + 1_500]);
    });
    it('makes a run in progress stale and drops its follow-up after a sign-out', async () => {
        const { runner, started, stale, t0 } = runs(1_000);
        runner.now();
        runner.now();
        runner.changed();
        runner.invalidate();
        await vi.advanceTimersByTimeAsync(10_000);
        expect(started).toEqual([t0]);
        expect(stale).toEqual([t0 + 1_000]);
    });
});
