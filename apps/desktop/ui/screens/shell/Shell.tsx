import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import { ErrorBoundary } from '../../app/ErrorBoundary';
import { INERT_SCOPE } from '../kit';
import { LayerHosts } from './LayerHosts';
import { readPref, writePref } from './prefs';
import { useReminders } from './reminders';
import { SCREENS } from './screens';
import type { SearchHandle } from './Search';
import { SetupCheck } from './SetupCheck';
import { ShellContext } from './ShellContext';
import { useShortcuts } from './shortcuts';
import { Sidebar } from './Sidebar';
import type { TabId } from './tabs';
import { useFollowSystem, useTheme } from './theme';
import { TopBar } from './TopBar';

const SIDEBAR_KEY = 'tessarin.kenar-dar';
const CALCULATOR_ID = 'hesaplayici';

/** The frame around every screen: sidebar, top bar, current screen, footnote and the layers. */
export function Shell() {
  const { sekme, setSekme, katman, open } = useApp();
  const [dar, setDar] = useState(() => readPref(SIDEBAR_KEY) === '1');
  const main = useRef<HTMLDivElement>(null);
  const search = useRef<SearchHandle>(null);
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
    if (jump === 0) return;
    const frame = requestAnimationFrame(() => {
      const target = document.getElementById(CALCULATOR_ID);
      if (!target) return;
      target.scrollIntoView({ behavior: 'smooth', block: 'start' });
      target.querySelector<HTMLElement>('input, select, textarea')?.focus({ preventScroll: true });
    });
    return () => cancelAnimationFrame(frame);
  }, [jump]);

  const shortcuts = useMemo(
    () => ({
      katman,
      focusSearch: () => search.current?.focus(),
      toggleSidebar: toggle,
      openQuick: (mod: 'odeme' | 'ekstre') => open({ type: 'hizli', mod }),
    }),
    [katman, toggle, open],
  );
  useShortcuts(shortcuts);

  const shell = useMemo(() => ({ vadeBul }), [vadeBul]);
  const Screen = SCREENS[sekme as TabId] ?? SCREENS.bugun;

  return (
    <ShellContext.Provider value={shell}>
      <div className={`kabuk${dar ? ' dar' : ''}`}>
        <Sidebar dar={dar} toggle={toggle} />
        <div className="ana-sutun" ref={main} {...{ [INERT_SCOPE]: '' }}>
          <TopBar search={search} />
          <main className="ekran-alani">
            <ErrorBoundary key={sekme}>
              <Screen />
            </ErrorBoundary>
          </main>
          <p className="dipnot">
            Rakamlar tahminidir. Pelundo fikir vermek için hesaplar; faiz, asgari ve vade gibi kesin
            tutarları bankan ve alacaklın verir.
          </p>
        </div>
        <LayerHosts />
        <SetupCheck />
      </div>
    </ShellContext.Provider>
  );
}
