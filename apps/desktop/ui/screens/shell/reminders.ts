// Desktop reminders of due and overdue payments: worked out from the Today agenda whenever the
// day or the data change, each shown at most once a day (remembered on this device only).
import { useEffect, useSyncExternalStore } from 'react';
import { useApp } from '../../app/state';
import { shownData } from '../../app/shown';
import { DESKTOP_KIND, hasHostBridge, type LocalValues, type Notice, showNotification } from '../../app/host';
import { dueReminders, shownToday, todayModel, type Reminder } from '../../engine';
import { ALL_OWNERS } from '../../engine/state';
import { readPref, writePref } from './prefs';

const PREF_KEY = 'tessarin.hatirlatma';
/** The device-local value holding the day and the items already shown that day. */
export const SHOWN_KEY = 'hatirlatmalar';
/** Dispatched on the window by the host when a notification is clicked; detail {target}. */
export const CLICK_EVENT = 'tessarin-bildirim';

const SETTLE_MS = 1000;

const listeners = new Set<() => void>();

export function remindersOn(): boolean {
  return readPref(PREF_KEY) !== '0';
}

export function setRemindersOn(on: boolean): void {
  writePref(PREF_KEY, on ? '1' : '0');
  listeners.forEach((l) => l());
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useRemindersOn(): boolean {
  return useSyncExternalStore(subscribe, remindersOn);
}

type Show = (notice: Notice) => Promise<boolean>;

// Runs one at a time, so two quick changes never show the same item twice.
let running: Promise<void> = Promise.resolve();

/** Shows the reminders not yet shown today and remembers those the desktop took. */
export function sendReminders(
  reminders: Reminder[],
  today: string,
  yerel: LocalValues,
  show: Show = (n) => showNotification(n),
): Promise<void> {
  const run = async () => {
    const shown = shownToday(await yerel.oku(SHOWN_KEY), today);
    const before = shown.length;
    for (const r of reminders) {
      if (!remindersOn()) break;
      if (shown.includes(r.key)) continue;
      try {
        if (await show({ id: r.key, title: r.title, body: r.body, target: r.ref })) shown.push(r.key);
      } catch (e) {
        // Not delivered: tried again next time. Without a service the rest would fail too.
        if ((e as { code?: unknown }).code === 'unsupported_platform') break;
      }
    }
    if (shown.length !== before) await yerel.yaz(SHOWN_KEY, { gun: today, ogeler: shown });
  };
  // A refused notification or a failed write must never reach the screens.
  running = running.then(run).catch(() => undefined);
  return running;
}

/** Mounted once by the shell: sends the reminders and opens the clicked item's detail. */
export function useReminders(): void {
  const { data, ctx, store, open } = useApp();
  const on = useRemindersOn();
  const desktop = store.kind === DESKTOP_KIND && hasHostBridge();

  // Worked out once the data has settled for a moment, off the path of the change itself.
  useEffect(() => {
    if (!on || !desktop) return;
    const timer = setTimeout(() => {
      let reminders: Reminder[];
      try {
        reminders = dueReminders(todayModel(shownData(data, ctx, ALL_OWNERS), ctx));
      } catch {
        return; // malformed data: the screens show their own failure
      }
      if (reminders.length > 0) void sendReminders(reminders, ctx.today, store.yerel);
    }, SETTLE_MS);
    return () => clearTimeout(timer);
  }, [on, desktop, data, ctx, store]);

  useEffect(() => {
    const onClick = (e: Event) => {
      const target = (e as CustomEvent<{ target?: unknown } | null>).detail?.target;
      if (typeof target === 'string' && target) open({ type: 'detail', ref: target });
    };
    window.addEventListener(CLICK_EVENT, onClick);
    return () => window.removeEventListener(CLICK_EVENT, onClick);
  }, [open]);
}
