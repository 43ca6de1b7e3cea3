import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { ErrorBoundary } from '../../app/ErrorBoundary';
import { INERT_SCOPE } from '../kit';
import { LayerHosts } from './LayerHosts';
import { readPref, writePref } from './prefs';
import { useReminders } from './reminders';
import { SCREENS } from './screens';
import { SetupCheck } from './SetupCheck';
import { ShellContext } from './ShellContext';
import { useShortcuts } from './shortcuts';
import { Sidebar } from './Sidebar';
import { useFollowSystem, useTheme } from './theme';
import { TopBar } from './TopBar';
const SIDEBAR_KEY = 'tessarin.kenar-dar';
const CALCULATOR_ID = 'hesaplayici';
/** The frame around every screen: sidebar, top bar, current screen, footnote and the layers. */
export function Shell() {
    const { sekme, setSekme, katman, open } = useApp();
    const [dar, setDar] = useState(() => readPref(SIDEBAR_KEY) === '1');
    const main = useRef(null);
    const search = useRef(null);
    const skipScroll = useRef(false);
    const [jump, setJump] = useState(0);
    useFollowSystem(useTheme());
    useReminders();
    const toggle = useCallback(() => {
        setDar((was) => {
            writePref(SIDEBAR_KEY, was ? '0' : '1');
            return !was;
        });
    }, []);
    const vadeBul = useCallback(() => {
        if (sekme !== 'kartlar') {
            skipScroll.current = true;
            setSekme('kartlar');
        }
        setJump((n) => n + 1);
    }, [sekme, setSekme]);
    useLayoutEffect(() => {
        if (skipScroll.current) {
            skipScroll.current = false;
            return;
        }
        main.current?.scrollTo?.({ top: 0 });
        window.scrollTo?.({ top: 0 });
    }, [sekme]);
    useEffect(() => {
        if (jump === 0)
            return;
        const frame = requestAnimationFrame(() => {
            const target = document.getElementById(CALCULATOR_ID);
            if (!target)
                return;
            target.scrollIntoView({ behavior: 'smooth', block: 'start' });
            target.querySelector('input, select, textarea')?.focus({ preventScroll: true });
        });
        return () => cancelAnimationFrame(frame);
    }, [jump]);
    const shortcuts = useMemo(() => ({
        katman,
        focusSearch: () => search.current?.focus(),
        toggleSidebar: toggle,
        openQuick: (mod) => open({ type: 'hizli', mod }),
    }), [katman, toggle, open]);
    useShortcuts(shortcuts);
    const shell = useMemo(() => ({ vadeBul }), [vadeBul]);
    const Screen = SCREENS[sekme] ?? SCREENS.bugun;
    return (_jsx(ShellContext.Provider, { value: shell, children: _jsxs("div", { className: `kabuk${dar ? ' dar' : ''}`, children: [_jsx(Sidebar, { dar: dar, toggle: toggle }), _jsxs("div", { className: "ana-sutun", ref: main, [INERT_SCOPE]: '', children: [_jsx(TopBar, { search: search }), _jsx("main", { className: "ekran-alani", children: _jsx(ErrorBoundary, { children: _jsx(Screen, {}) }, sekme) }), _jsx("p", { className: "dipnot", children: "Rakamlar tahminidir. Pelundo fikir vermek i\u00E7in hesaplar; faiz, asgari ve vade gibi kesin tutarlar\u0131 bankan ve alacakl\u0131n verir." })] }), _jsx(LayerHosts, {}), _jsx(SetupCheck, {})] }) }));
}
