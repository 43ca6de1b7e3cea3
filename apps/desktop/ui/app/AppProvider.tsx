import {
  useCallback,
  useEffect,
  useMemo,
  useRef,
  useState,
  type ComponentType,
  type ReactNode,
} from 'react';
import { DEMO_TODAY } from '../demo/portfolio';
import { VaultError, type VaultErrorCode } from '../client/errors';
import { MEMORY_KIND, type DataStore } from '../client/store';
import type { AppData } from '../engine/model';
import { makeContext, withPortfolioHolidays } from '../engine/rules';
import {
  ALL_OWNERS,
  DEFAULT_OWNER_ID,
  activeOwners,
  purgeExpired,
  withoutTrash,
} from '../engine/state';
import {
  AppContext,
  type AppState,
  type Degisiklik,
  type Katman,
  type LoadFailure,
  type UpdateOptions,
  type YazmaDenetimi,
} from './state';
import { useToday } from './useToday';
import { shownData } from './shown';
import { firstScreenShown } from './firstScreen';

type Load =
  | { status: 'waiting' }
  | { status: 'failed'; text: string; code: VaultErrorCode | null }
  | { status: 'ready' };

const errorMessage = (e: unknown) => (e instanceof Error ? e.message : String(e));

export function AppProvider({
  store,
  failure: Failure,
  children,
}: {
  store: DataStore;
  /** What stands in place of the application when the data did not load; the text alone by default. */
  failure?: ComponentType<{ failure: LoadFailure }>;
  children: ReactNode;
}) {
  const today = useToday(store.kind === MEMORY_KIND ? DEMO_TODAY : null);

  const [load, setLoad] = useState<Load>({ status: 'waiting' });
  const [ham, setHamState] = useState<AppData>({ portfolio: {}, labels: {} });
  // The latest data, so updates issued in a row compose before React re-renders.
  const latest = useRef(ham);
  const setHam = useCallback((next: AppData) => {
    latest.current = next;
    setHamState(next);
  }, []);
  const denetim = useRef<YazmaDenetimi | null>(null);
  const [saveError, setSaveError] = useState<string | null>(null);

  const [sahip, setSahip] = useState<string>(ALL_OWNERS);
  const [sekme, setSekme] = useState('bugun');
  const [takvimGun, setTakvimGun] = useState<string | null>(null);
  const [katman, setKatman] = useState<Katman | null>(null);
  const [ilkBoyama, setIlkBoyama] = useState(false);

  const update = useCallback(
    async (change: Degisiklik, options: UpdateOptions = {}): Promise<boolean> => {
      const once = latest.current;
      let sonra: AppData;
      try {
        sonra = change(once);
      } catch (e) {
        // Bad input the form did not catch: nothing is written, the banner says why.
        setSaveError(errorMessage(e));
        return false;
      }
      if (sonra === once) return true;
      if (!options.denetimsiz && denetim.current) {
        const ret = denetim.current(once, sonra);
        if (ret) {
          setSaveError(ret);
          return false;
        }
      }
      setHam(sonra);
      try {
        await store.save(sonra);
        return true;
      } catch (e) {
        setSaveError(errorMessage(e));
        try {
          setHam(await store.load());
        } catch {
          // The vault could not be read back either: keep what the user sees.
        }
        return false;
      }
    },
    [store, setHam],
  );

  // Each load carries a number: a page that went away or a newer load ignores the answer.
  const loadNo = useRef(0);
  const loadData = useCallback((): Promise<void> => {
    const no = ++loadNo.current;
    return store.load().then(
      (loaded) => {
        if (no !== loadNo.current) return;
        setHam(loaded);
        setLoad({ status: 'ready' });
      },
      (e: unknown) => {
        if (no !== loadNo.current) return;
        setLoad({
          status: 'failed',
          text: String(e),
          code: e instanceof VaultError ? e.code : null,
        });
      },
    );
  }, [store, setHam]);

  useEffect(() => {
    void loadData();
    return () => {
      loadNo.current += 1;
    };
  }, [loadData]);

  // After the recovery key or a backup opened the vault: the same load as at start.
  const reloadAfterRecovery = useCallback(() => {
    setLoad({ status: 'waiting' });
    void loadData();
  }, [loadData]);

  // Once per start, right after the first load: trash entries past their retention go.
  const purged = useRef(false);
  useEffect(() => {
    if (load.status !== 'ready' || purged.current) return;
    purged.current = true;
    firstScreenShown(() => setIlkBoyama(true));
    void update((d) => purgeExpired(d, today), { denetimsiz: true });
  }, [load, today, update]);

  const data = useMemo(() => withoutTrash(ham), [ham]);
  // Due dates move past the user's own closed days too, wherever the screens work them out.
  const holidays = data.portfolio.custom_holidays;
  const ctx = useMemo(
    () => withPortfolioHolidays(makeContext(today), { custom_holidays: holidays }),
    [today, holidays],
  );
  const aktif = useMemo(() => shownData(data, ctx, sahip), [data, ctx, sahip]);
  const yeniSahip =
    sahip !== ALL_OWNERS ? sahip : (activeOwners(data.portfolio)[0]?.id ?? DEFAULT_OWNER_ID);

  const state = useMemo<AppState>(
    () => ({
      data,
      ham,
      aktif,
      sahip,
      setSahip,
      yeniSahip,
      ctx,
      store,
      sekme,
      setSekme,
      takvimGun,
      takvimdeAc: (gun) => {
        setTakvimGun(gun);
        if (gun) setSekme('takvim');
      },
      katman,
      ilkBoyama,
      open: setKatman,
      close: () => setKatman((k) => k?.geri ?? null),
      update,
      yenidenYukle: loadData,
      setYazmaDenetimi: (d) => {
        denetim.current = d;
      },
    }),
    [
      data,
      ham,
      aktif,
      sahip,
      yeniSahip,
      ctx,
      store,
      sekme,
      takvimGun,
      katman,
      ilkBoyama,
      update,
      loadData,
    ],
  );

  if (load.status === 'failed') {
    const f = {
      text: `Veri açılamadı. ${load.text}`,
      code: load.code,
      reload: reloadAfterRecovery,
    };
    return Failure ? <Failure failure={f} /> : <p className="yukleme-hatasi">{f.text}</p>;
  }
  if (load.status === 'waiting')
    return <div className="yukleniyor" aria-busy="true" style={{ minHeight: '100vh' }} />;
  return (
    <AppContext.Provider value={state}>
      {saveError !== null && (
        <div role="alert" className="kayit-hatasi">
          <span>{`Son değişiklik kaydedilemedi: ${saveError}`}</span>
          <button type="button" onClick={() => setSaveError(null)}>
            Kapat
          </button>
        </div>
      )}
      {children}
    </AppContext.Provider>
  );
}
