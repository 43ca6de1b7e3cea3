import { useEffect } from 'react';
import { currentPlatform } from './platform';
const isEditable = (el) => !!el &&
    (el instanceof HTMLInputElement ||
        el instanceof HTMLTextAreaElement ||
        el instanceof HTMLSelectElement ||
        (el instanceof HTMLElement && el.isContentEditable));
/** What a key press asks for, or null; the conditions are the frame's, the effect the caller's. */
export function shortcutFor(e, state) {
    const mod = state.apple ? e.metaKey : e.ctrlKey;
    if (!mod || e.altKey || e.shiftKey)
        return null;
    const key = e.key.toLocaleLowerCase('en');
    const quickAllowed = !state.katman || state.katman.type === 'hizli';
    if (key === 'k')
        return 'search';
    if (key === 'b')
        return state.editing ? null : 'sidebar';
    if (key === 'd')
        return quickAllowed ? 'odeme' : null;
    if (key === 'e')
        return quickAllowed ? 'ekstre' : null;
    return null;
}
export function useShortcuts(actions) {
    useEffect(() => {
        const apple = currentPlatform() === 'apple';
        const on = (e) => {
            const what = shortcutFor(e, {
                apple,
                katman: actions.katman,
                editing: isEditable(document.activeElement),
            });
            if (!what)
                return;
            e.preventDefault();
            if (what === 'search')
                actions.focusSearch();
            else if (what === 'sidebar')
                actions.toggleSidebar();
            else
                actions.openQuick(what);
        };
        window.addEventListener('keydown', on);
        return () => window.removeEventListener('keydown', on);
    }, [actions]);
}
