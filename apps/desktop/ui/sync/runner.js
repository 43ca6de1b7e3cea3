// When synchronisations run: 4 s after the last change, on demand, never two at once (a
// request during a run becomes one follow-up run 500 ms after it), and never for a run that a
// sign-out has made stale.
export const DEBOUNCE_MS = 4_000;
export const FOLLOW_UP_MS = 500;
export const PERIOD_MS = 60_000;
/** `run` gets a test telling whether it is still current (no sign-out since it started). */
export function createRunner(run) {
    let running = false;
    let wanted = false;
    let generation = 0;
    let wait;
    let followUp;
    const now = () => {
        if (running) {
            wanted = true;
            return;
        }
        running = true;
        const mine = generation;
        void run(() => mine === generation)
            .catch(() => undefined)
            .finally(() => {
            running = false;
            if (wanted && mine === generation) {
                wanted = false;
                followUp = setTimeout(now, FOLLOW_UP_MS);
            }
        });
    };
    return {
        now,
        changed() {
            clearTimeout(wait);
            wait = setTimeout(now, DEBOUNCE_MS);
        },
        again() {
            wanted = true;
        },
        invalidate() {
            generation++;
            wanted = false;
            clearTimeout(wait);
            clearTimeout(followUp);
        },
        get running() {
            return running;
        },
    };
}
