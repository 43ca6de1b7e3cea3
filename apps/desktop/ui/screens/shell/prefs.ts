// Interface preferences in the web view's local storage; a storage that fails gives the default.
export function readPref(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writePref(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // The preference just does not survive the run.
  }
}
