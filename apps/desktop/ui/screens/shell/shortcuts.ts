import { useEffect } from 'react';
import type { Katman } from '../../app/state';
import { currentPlatform } from './platform';

export interface ShortcutActions {
  katman: Katman | null;
  focusSearch(): void;
  toggleSidebar(): void;
  openQuick(mod: 'odeme' | 'ekstre'): void;
}

const isEditable = (el: Element | null): boolean =>
  !!el &&
  (el instanceof HTMLInputElement ||
    el instanceof HTMLTextAreaElement ||
    el instanceof HTMLSelectElement ||
    (el instanceof HTMLElement && el.isContentEditable));

/** What a key press asks for, or null; the conditions are the frame's, the effect the caller's. */
export function shortcutFor(
  e: Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>,
  state: { apple: boolean; katman: Katman | null; editing: boolean },
): 'search' | 'sidebar' | 'odeme' | 'ekstre' | null {
  const mod = state.apple ? e.metaKey : e.ctrlKey;
  if (!mod || e.altKey || e.shiftKey) return null;
  const key = e.key.toLocaleLowerCase('en');
  const quickAllowed = !state.katman || state.katman.type === 'hizli';
  if (key === 'k') return 'search';
  if (key === 'b') return state.editing ? null : 'sidebar';
  if (key === 'd') return quickAllowed ? 'odeme' : null;
  if (key === 'e') return quickAllowed ? 'ekstre' : null;
  return null;
}

export function useShortcuts(actions: ShortcutActions): void {
  useEffect(() => {
    const apple = currentPlatform() === 'apple';
    const on = (e: KeyboardEvent) => {
      const what = shortcutFor(e, {
        apple,
        katman: actions.katman,
        editing: isEditable(document.activeElement),
      });
      if (!what) return;
      e.preventDefault();
      if (what === 'search') actions.focusSearch();
      else if (what === 'sidebar') actions.toggleSidebar();
      else actions.openQuick(what);
    };
    window.addEventListener('keydown', on);
    return () => window.removeEventListener('keydown', on);
  }, [actions]);
}
