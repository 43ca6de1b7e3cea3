// When synchronisations run: 4 s after the last change, on demand, never two at once (a
// request during a run becomes one follow-up run 500 ms after it), and never for a run that a
// sign-out has made stale.

export const DEBOUNCE_MS = 4_000;
export const FOLLOW_UP_MS = 500;
export const PERIOD_MS = 60_000;

export interface Runner {
  /** Runs now, or once more after the run in progress. */
  now(): void;
  /** Restarts the 4-second wait. */
  changed(): void;
  /** Asks for one more run after the current one. */
  again(): void;
  /** Forgets waits and follow-ups; the run in progress becomes stale. */
  invalidate(): void;
  readonly running: boolean;
}

/** `run` gets a test telling whether it is still current (no sign-out since it started). */
export function createRunner(run: (current: () => boolean) => Promise<void>): Runner {
  let running = false;
  let wanted = false;
  let generation = 0;
  let wait: ReturnType<typeof setTimeout> | undefined;
  let followUp: ReturnType<typeof setTimeout> | undefined;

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
