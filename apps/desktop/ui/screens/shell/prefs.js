// Interface preferences in the web view's local storage; a storage that fails gives the default.
export function readPref(key) {
    try {
        return window.localStorage.getItem(key);
    }
    catch {
        return null;
    }
}
export function writePref(key, value) {
    try {
        window.localStorage.setItem(key, value);
    }
    catch {
        // The preference just does not survive the run.
    }
}
