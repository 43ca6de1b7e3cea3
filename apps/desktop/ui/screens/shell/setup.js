import { useEffect, useState } from 'react';
import { readPref, writePref } from './prefs';
export const SETUP_KEY = 'tessarin.kurulum';
export const SETUP_EVENT = 'tessarin-kurulum';
export function readSetup() {
    try {
        const v = JSON.parse(readPref(SETUP_KEY) ?? 'null');
        return {
            adim: typeof v?.adim === 'number' && Number.isFinite(v.adim) ? v.adim : 0,
            bitti: v?.bitti === true,
        };
    }
    catch {
        return { adim: 0, bitti: false };
    }
}
/** Merges the fields into the stored state and tells every listener. */
export function writeSetup(fields) {
    writePref(SETUP_KEY, JSON.stringify({ ...readSetup(), ...fields }));
    window.dispatchEvent(new CustomEvent(SETUP_EVENT));
}
export function useSetup() {
    const [state, setState] = useState(readSetup);
    useEffect(() => {
        const on = () => setState(readSetup());
        window.addEventListener(SETUP_EVENT, on);
        return () => window.removeEventListener(SETUP_EVENT, on);
    }, []);
    return state;
}
