// Desktop reminders of due and overdue payments: worked out from the Today agenda whenever the
// day or the data change, each shown at most once a day (remembered on this device only).
import { useEffect, useSyncExternalStore } from 'react';
import { useApp } from '../../app/state';
import { shownData } from '../../app/shown';
import { DESKTOP_KIND, hasHostBridge, showNotification } from '../../app/host';
import { dueReminders, shownToday, todayModel } from '../../engine';
import { ALL_OWNERS } from '../../engine/state';
import { readPref, writePref } from './prefs';
const PREF_KEY = 'tessarin.hatirlatma';
/** The device-local value holding the day and the items already shown that day. */
export const SHOWN_KEY = 'hatirlatmalar';
/** Dispatched on the window by the host when a notification is clicked; detail {target}. */
export const CLICK_EVENT = 'tessarin-bildirim';
const SETTLE_MS = 1000;
const listeners = new Set();
export function remindersOn() {
    return readPref(PREF_KEY) !== '0';
}
export function setRemindersOn(on) {
    writePref(PREF_KEY, on ? '1' : '0');
    listeners.forEach((l) => l());
}
function subscribe(listener) {
    listeners.add(listener);
    return () => listeners.delete(listener);
}
export function useRemindersOn() {
    return useSyncExternalStore(subscribe, remindersOn);
}
// Runs one at a time, so two quick changes never show the same item twice.
let running = Promise.resolve();
/** Shows the reminders not yet shown today and remembers those the desktop took. */
export function sendReminders(reminders, today, yerel, show = (n) => showNotification(n)) {
    const run = async () => {
        const shown = shownToday(await yerel.oku(SHOWN_KEY), today);
        const before = shown.length;
        for (const r of reminders) {
            if (!remindersOn())
                break;
            if (shown.includes(r.key))
                continue;
            if (await show({ id: r.key, title: r.title, body: r.body, target: r.ref }))
                shown.push(r.key);
        }
        if (shown.length !== before)
            await yerel.yaz(SHOWN_KEY, { gun: today, ogeler: shown });
    };
    // A refused notification or a failed write must never reach the screens.
    running = running.then(run).catch(() => undefined);
    return running;
}
/** Mounted once by the shell: sends the reminders and opens the clicked item's detail. */
export function useReminders() {
    const { data, ctx, store, open } = useApp();
    const on = useRemindersOn();
    const desktop = store.kind === DESKTOP_KIND && hasHostBridge();
    // Worked out once the data has settled for a moment, off the path of the change itself.
    useEffect(() => {
        if (!on || !desktop)
            return;
        const timer = setTimeout(() => {
            let reminders;
            try {
                reminders = dueReminders(todayModel(shownData(data, ctx, ALL_OWNERS), ctx));
            }
            catch {
                return; // malformed data: the screens show their own failure
            }
            if (reminders.length > 0)
                void sendReminders(reminders, ctx.today, store.yerel);
        }, SETTLE_MS);
        return () => clearTimeout(timer);
    }, [on, desktop, data, ctx, store]);
    useEffect(() => {
        const onClick = (e) => {
            const target = e.detail?.target;
            if (typeof target === 'string' && target)
                open({ type: 'detail', ref: target });
        };
        window.addEventListener(CLICK_EVENT, onClick);
        return () => window.removeEventListener(CLICK_EVENT, onClick);
    }, [open]);
}
