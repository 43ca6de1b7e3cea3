// Property tests over readers of outside data. Short in the test command; scripts/fuzz-long.sh
// sets PELUNDO_FUZZ_RUNS, a time cap per property and a file that collects run counts.
import fc from 'fast-check';
import { appendFileSync } from 'node:fs';
import { it } from 'vitest';
const RUNS = Number(process.env.PELUNDO_FUZZ_RUNS) || 0;
const SECONDS = Number(process.env.PELUNDO_FUZZ_PROPERTY_SECONDS) || 0;
const REPORT = process.env.PELUNDO_FUZZ_REPORT;
export function property(name, shortRuns, prop) {
    it(name, async () => {
        const details = await fc.check(prop, {
            numRuns: RUNS || shortRuns,
            ...(SECONDS ? { interruptAfterTimeLimit: SECONDS * 1000 } : {}),
        });
        if (REPORT)
            appendFileSync(REPORT, `${name}\t${details.numRuns}\t${details.failed ? 1 : 0}\n`);
        if (details.failed)
            throw new Error(fc.defaultReportMessage(details) ?? 'property failed');
    }, SECONDS ? SECONDS * 1000 + 60_000 : 20_000);
}
