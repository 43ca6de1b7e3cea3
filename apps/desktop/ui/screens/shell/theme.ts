import { useEffect, useState } from 'react';
import { readPref, writePref } from './prefs';

export type Tema = 'koyu' | 'acik' | 'sistem';
export const THEME_KEY = 'tessarin.tema';
export const THEME_EVENT = 'tessarin-tema';

const DARK_QUERY = '(prefers-color-scheme: dark)';
const LIGHT_QUERY = '(prefers-color-scheme: light)';

export function readTheme(): Tema {
  const v = readPref(THEME_KEY);
  return v === 'acik' || v === 'sistem' ? v : 'koyu';
}

// "sistem" is light unless the system says it prefers dark (a system that says nothing is light).
function systemDark(): boolean {
  try {
    return window.matchMedia(DARK_QUERY).matches;
  } catch {
    return false;
  }
}

export function applyTheme(tema: Tema): void {
  const dark = tema === 'koyu' || (tema === 'sistem' && systemDark());
  document.documentElement.dataset.theme = dark ? 'dark' : 'light';
}

export function chooseTheme(tema: Tema): void {
  writePref(THEME_KEY, tema);
  applyTheme(tema);
  window.dispatchEvent(new CustomEvent(THEME_EVENT, { detail: tema }));
}

/** The chosen theme, kept in step with every other switch of the page. */
export function useTheme(): Tema {
  const [tema, setTema] = useState(readTheme);
  useEffect(() => {
    const on = (e: Event) => setTema((e as CustomEvent<Tema>).detail);
    window.addEventListener(THEME_EVENT, on);
    return () => window.removeEventListener(THEME_EVENT, on);
  }, []);
  return tema;
}

/** While "sistem" is chosen, the page follows the system's colour scheme as it changes. */
export function useFollowSystem(tema: Tema): void {
  useEffect(() => {
    if (tema !== 'sistem' || typeof window.matchMedia !== 'function') return;
    const queries = [window.matchMedia(DARK_QUERY), window.matchMedia(LIGHT_QUERY)];
    const on = () => applyTheme('sistem');
    queries.forEach((q) => q.addEventListener('change', on));
    return () => queries.forEach((q) => q.removeEventListener('change', on));
  }, [tema]);
}
