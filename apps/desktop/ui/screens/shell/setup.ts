import { useEffect, useState } from 'react';
import { readPref, writePref } from './prefs';

// The setup wizard's progress: the step to resume and whether setup is finished.
export interface Kurulum {
  adim: number;
  bitti: boolean;
}

export const SETUP_KEY = 'tessarin.kurulum';
export const SETUP_EVENT = 'tessarin-kurulum';

export function readSetup(): Kurulum {
  try {
    const v = JSON.parse(readPref(SETUP_KEY) ?? 'null') as Partial<Kurulum> | null;
    return {
      adim: typeof v?.adim === 'number' && Number.isFinite(v.adim) ? v.adim : 0,
      bitti: v?.bitti === true,
    };
  } catch {
    return { adim: 0, bitti: false };
  }
}

/** Merges the fields into the stored state and tells every listener. */
export function writeSetup(fields: Partial<Kurulum>): void {
  writePref(SETUP_KEY, JSON.stringify({ ...readSetup(), ...fields }));
  window.dispatchEvent(new CustomEvent(SETUP_EVENT));
}

export function useSetup(): Kurulum {
  const [state, setState] = useState(readSetup);
  useEffect(() => {
    const on = () => setState(readSetup());
    window.addEventListener(SETUP_EVENT, on);
    return () => window.removeEventListener(SETUP_EVENT, on);
  }, []);
  return state;
}
