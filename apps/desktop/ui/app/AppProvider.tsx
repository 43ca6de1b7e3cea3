import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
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
  stampAdded,
  withoutTrash,
} from '../engine/state';
import {
  AppContext,
  type AppState,
  type Degisiklik,
  type Katman,
  type UpdateOptions,
  type YazmaDenetimi,
} from './state';
import { RecoveryPanel, hasWayOut } from '../screens/recovery/RecoveryPanel';
import { useToday } from './useToday';
import { computable, figuresData, shownFrom } from './shown';

type Yukleme =
  | { durum: 'bekliyor' }
  | { durum: 'hata'; metin: string; kod: VaultErrorCode | null }
  | { durum: 'hazir' };

const errorMessage = (e: unknown) => (e instanceof Error ? e.message : String(e));

export function AppProvider({ store, children }: { store: DataStore; children: ReactNode }) {
  const today = useToday(store.kind === MEMORY_KIND ? DEMO_TODAY : null);

  const [yukleme, setYukleme] = useState<Yukleme>({ durum: 'bekliyor' });
  const [ham, setHamState] = useState<AppData>({ portfolio: {}, labels: {} });
  // The latest data, so updates issued in a row compose before React re-renders.
  const latest = useRef(ham);
  const setHam = useCallback((next: AppData) => {
    latest.current = next;
    setHamState(next);
  }, []);
  const denetim = useRef<YazmaDenetimi | null>(null);
  const [hata, setHata] = useState<string | null>(null);

  const [sahip, setSahip] = useState<string>(ALL_OWNERS);
  const [sekme, setSekme] = useState('bugun');
  const [takvimGun, setTakvimGun] = useState<string | null>(null);
  const [katman, setKatman] = useState<Katman | null>(null);

  const update = useCallback(
    async (change: Degisiklik, options: UpdateOptions = {}): Promise<boolean> => {
      const once = latest.current;
      let sonra: AppData;
      try {
        sonra = stampAdded(once, change(once), today);
      } catch (e) {
        // Bad input the form did not catch: nothing is written, the banner says why.
        setHata(errorMessage(e));
        return false;
      }
      if (sonra === once) return true;
      if (!options.denetimsiz && denetim.current) {
        const ret = denetim.current(once, sonra);
        if (ret) {
          setHata(ret);
          return false;
        }
      }
      setHam(sonra);
      try {
        await store.save(sonra);
        return true;
      } catch (e) {
        setHata(errorMessage(e));
        try {
          setHam(await store.load());
        } catch {
          // The vault could not be read back either: keep what the user sees.
        }
        return false;
      }
    },
    [store, setHam, today],
  );

  // Each load carries a number: a page that went away or a newer load ignores the answer.
  const yuklemeNo = useRef(0);
  const yukle = useCallback((): Promise<void> => {
    const no = ++yuklemeNo.current;
    return store.load().then(
      (loaded) => {
        if (no !== yuklemeNo.current) return;
        setHam(loaded);
        setYukleme({ durum: 'hazir' });
      },
      (e: unknown) => {
        if (no !== yuklemeNo.current) return;
        setYukleme({
          durum: 'hata',
          metin: e instanceof Error ? e.message : String(e),
          kod: e instanceof VaultError ? e.code : null,
        });
      },
    );
  }, [store, setHam]);

  useEffect(() => {
    void yukle();
    return () => {
      yuklemeNo.current += 1;
    };
  }, [yukle]);

  // After the recovery key or a backup opened the vault: the same load as at start.
  const kurtarildi = useCallback(() => {
    setYukleme({ durum: 'bekliyor' });
    void yukle();
  }, [yukle]);

  // Once per start, right after the first load: trash entries past their retention go.
  const purged = useRef(false);
  useEffect(() => {
    if (yukleme.durum !== 'hazir' || purged.current) return;
    purged.current = true;
    void update((d) => purgeExpired(d, today), { denetimsiz: true });
  }, [yukleme, today, update]);

  const data = useMemo(() => withoutTrash(ham), [ham]);
  // Due dates move past the user's own closed days too, wherever the screens work them out.
  const holidays = data.portfolio.custom_holidays;
  const ctx = useMemo(
    () => withPortfolioHolidays(makeContext(today), { custom_holidays: holidays }),
    [today, holidays],
  );
  const hesap = useMemo(() => computable(data, ctx), [data, ctx]);
  const tahmini = useMemo(() => figuresData(hesap.data, ctx), [hesap, ctx]);
  const aktif = useMemo(() => shownFrom(tahmini, sahip), [tahmini, sahip]);
  const yeniSahip =
    sahip !== ALL_OWNERS ? sahip : (activeOwners(data.portfolio)[0]?.id ?? DEFAULT_OWNER_ID);

  const state = useMemo<AppState>(
    () => ({
      data,
      ham,
      bozuk: hesap.broken,
      tahmini,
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
      open: setKatman,
      close: () => setKatman((k) => k?.geri ?? null),
      update,
      yenidenYukle: yukle,
      setYazmaDenetimi: (d) => {
        denetim.current = d;
      },
    }),
    [data, ham, hesap, tahmini, aktif, sahip, yeniSahip, ctx, store, sekme, takvimGun, katman, update, yukle],
  );

  if (yukleme.durum === 'hata') {
    const text = (
      <div className="yukleme-hatasi-kutu">
        <p className="yukleme-hatasi">{`Veri açılamadı. ${yukleme.metin}`}</p>
        {yukleme.kod && <p className="soluk hata-kodu">{`Destek için hata kodu: ${yukleme.kod}`}</p>}
      </div>
    );
    if (!hasWayOut(yukleme.kod)) return text;
    return (
      <main>
        {text}
        <RecoveryPanel onOpened={kurtarildi} />
      </main>
    );
  }
  if (yukleme.durum === 'bekliyor')
    return <div className="yukleniyor" aria-busy="true" style={{ minHeight: '100vh' }} />;
  return (
    <AppContext.Provider value={state}>
      {hata !== null && (
        <div role="alert" className="kayit-hatasi">
          <span>{`Son değişiklik kaydedilemedi: ${hata}`}</span>
          <button type="button" onClick={() => setHata(null)}>
            Kapat
          </button>
        </div>
      )}
      {children}
    </AppContext.Provider>
  );
}
