import { readPref, writePref } from '../shell/prefs';
// Suggestions put off until tomorrow and those dismissed for good, in local storage.
export const SONRA_KEY = 'pelundo.oneri.sonra';
export const KAPALI_KEY = 'pelundo.oneri.kapali';
const parse = (key) => {
    try {
        return JSON.parse(readPref(key) ?? 'null');
    }
    catch {
        return null;
    }
};
const texts = (v) => Array.isArray(v) ? v.filter((x) => typeof x === 'string') : [];
/** The keys put off today; a list stored on another day puts nothing off. */
export function readLater(today) {
    const v = parse(SONRA_KEY);
    return v && v.gun === today ? texts(v.k) : [];
}
export function readDismissed() {
    return texts(parse(KAPALI_KEY));
}
export function writeLater(today, keys) {
    writePref(SONRA_KEY, JSON.stringify({ gun: today, k: keys }));
}
export function writeDismissed(keys) {
    writePref(KAPALI_KEY, JSON.stringify(keys));
}
