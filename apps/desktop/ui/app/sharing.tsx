import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from 'react';
import { ownerOf, type AppData, type JsonValue } from '../engine';
import {
  GonderimKesildi,
  ILK_DURUM,
  acceptInvitation,
  createBackendClient,
  declineInvitation,
  permissionsOf,
  prepareIdentity,
  removeMember,
  restoreIdentity,
  startSharing,
  syncOnce,
  writeGuard,
  type BackendClient,
  type Davet,
  type EsitlemeDurumu,
  type EsitlemeSonucu,
  type Oturum,
  type Rol,
  type Yetki,
} from '../sync';
import { PERIOD_MS, createRunner, type Runner } from '../sync/runner';
import { useApp, type AppState } from './state';

export type Hal = 'kapali' | 'esitleniyor' | 'hazir' | 'hata';

// What the sharing state offers every screen and the sharing sheet. Without sharing every
// right is granted.
export interface SharingState {
  yuklendi: boolean;
  ist: BackendClient | null;
  oturum: Oturum | null;
  durum: EsitlemeDurumu;
  hal: Hal;
  hata: string | null;
  /** What the last runs could not keep as the user left it, until they sign out. */
  bildirim: string | null;
  /** Invitations to other people's profiles waiting for the user's answer. */
  davetler: Davet[];
  rolOf(owner: string): Rol | null;
  yetkiOf(ref: string): Yetki;
  yazilabilir(owner: string): boolean;
  kodGonder(eposta: string): Promise<void>;
  girisYap(eposta: string, kod: string): Promise<{ kodGerekli?: true; kurtarmaKodu?: string }>;
  kurtarmaKoduylaAc(kod: string): Promise<void>;
  paylasimiBaslat(): Promise<void>;
  simdiEsitle(): void;
  durumuYaz(durum: EsitlemeDurumu): Promise<void>;
  cikis(): Promise<void>;
  kabulEt(birim: string): Promise<void>;
  reddet(birim: string): Promise<void>;
  uyeCikar(birim: string, eposta: string): Promise<void>;
}

export const OTURUM_KEY = 'esitleme.oturum';
export const DURUM_KEY = 'esitleme.durum';

const SharingContext = createContext<SharingState | null>(null);

const message = (e: unknown) => (e instanceof Error ? e.message : String(e));

/** The notice of a run that set local changes back or kept a lost profile as a copy. */
export function runNotice(r: Pick<EsitlemeSonucu, 'gonderilemeyen' | 'korunan'>): string | null {
  const parts: string[] = [];
  if (r.gonderilemeyen > 0)
    parts.push(
      `${r.gonderilemeyen} değişikliğin gönderilemedi: kayıt başka yerde silinmiş ya da bu profilde artık yetkin yok; sunucudaki hali geçerli.`,
    );
  for (const name of r.korunan)
    parts.push(`${name} artık paylaşılmıyor; kayıtların ayrı bir profil olarak saklandı.`);
  return parts.length ? parts.join(' ') : null;
}

// The data as the latest change left it, which a render may not have shown yet: a change
// that returns its input is neither applied nor saved.
async function newest(update: AppState['update']): Promise<AppData> {
  let data: AppData | null = null;
  await update((d) => (data = d), { denetimsiz: true });
  return data!;
}

export function EsitlemeSaglayici({ children }: { children: ReactNode }) {
  const { store, ham, ctx, update, setYazmaDenetimi } = useApp();
  const [yuklendi, setYuklendi] = useState(false);
  const [ist, setIst] = useState<BackendClient | null>(null);
  const [oturum, setOturum] = useState<Oturum | null>(null);
  const [durum, setDurum] = useState<EsitlemeDurumu>(ILK_DURUM);
  const [calisiyor, setCalisiyor] = useState(false);
  const [hata, setHata] = useState<string | null>(null);
  const [bildirim, setBildirim] = useState<string | null>(null);
  const [davetler, setDavetler] = useState<Davet[]>([]);

  // The latest values for callbacks that outlive a render.
  const latest = useRef({
    ist,
    durum,
    ham,
    ctx,
    update,
    yaz: (() => Promise.resolve()) as (d: EsitlemeDurumu) => Promise<void>,
  });

  // Stores the state on this device; the runner reaches it through `latest` too.
  const durumuYaz = useCallback(
    async (next: EsitlemeDurumu) => {
      latest.current.durum = next;
      setDurum(next);
      await store.yerel.yaz(DURUM_KEY, next as unknown as JsonValue);
    },
    [store],
  );

  useLayoutEffect(() => {
    Object.assign(latest.current, { ist, ham, ctx, update, yaz: durumuYaz });
  }, [ist, ham, ctx, update, durumuYaz]);

  const runnerRef = useRef<Runner | null>(null);
  useEffect(() => {
    const self: Runner = createRunner(async (current) => {
      const { ist: client, durum: st, ctx: c, update: apply, yaz } = latest.current;
      if (!client?.oturum || !st.acik || !st.kimlik) return;
      const start = await newest(apply);
      setCalisiyor(true);
      try {
        const r = await syncOnce(client, start, st, c);
        if (!current()) return;
        setDavetler(r.davetler);
        const notice = runNotice(r);
        if (notice) setBildirim(notice);
        // The result stands only on the data the run started from; a newer change keeps its
        // data and asks for another run.
        let applied = (await newest(apply)) === start;
        if (applied && r.data !== start) {
          await apply(
            (d) => {
              if (d === start) return r.data;
              applied = false;
              return d;
            },
            { denetimsiz: true },
          );
        }
        if (applied) await yaz(r.durum);
        else self.again();
        setHata(null);
      } catch (e) {
        if (!current()) return;
        // The rows in doubt are remembered, so their echo is not taken for new records.
        if (e instanceof GonderimKesildi) await yaz(e.durum);
        setHata(message(e));
      } finally {
        if (current()) setCalisiyor(false);
      }
    });
    runnerRef.current = self;
    return () => self.invalidate();
  }, []);

  useEffect(() => {
    let cancelled = false;
    void Promise.all([store.yerel.oku(OTURUM_KEY), store.yerel.oku(DURUM_KEY)]).then(
      ([login, stored]) => {
        if (cancelled) return;
        const first = (login as Oturum | null) ?? null;
        const st = stored ? ({ ...ILK_DURUM, ...(stored as object) } as EsitlemeDurumu) : ILK_DURUM;
        latest.current.durum = st;
        setDurum(st);
        setOturum(first);
        setIst(
          createBackendClient(first, async (next) => {
            setOturum(next);
            await store.yerel.yaz(OTURUM_KEY, next as unknown as JsonValue);
          }),
        );
        setYuklendi(true);
      },
    );
    return () => {
      cancelled = true;
    };
  }, [store]);

  const acik = durum.acik && !!oturum;
  // Every change of the data, sharing being turned on, and a new login restart the wait.
  useEffect(() => {
    if (acik) runnerRef.current?.changed();
  }, [acik, ham, oturum]);
  useEffect(() => {
    if (!acik) return;
    const tick = setInterval(() => runnerRef.current?.now(), PERIOD_MS);
    const focus = () => runnerRef.current?.now();
    window.addEventListener('focus', focus);
    return () => {
      clearInterval(tick);
      window.removeEventListener('focus', focus);
    };
  }, [acik]);

  const rolOf = useCallback(
    (owner: string): Rol | null => (durum.acik ? (durum.birimler[owner]?.rol ?? null) : null),
    [durum],
  );

  useEffect(() => {
    if (!durum.acik) {
      setYazmaDenetimi(null);
      return;
    }
    setYazmaDenetimi((once: AppData, sonra: AppData) =>
      writeGuard(once, sonra, latest.current.ctx, rolOf),
    );
    return () => setYazmaDenetimi(null);
  }, [durum.acik, rolOf, setYazmaDenetimi]);

  const need = () => {
    const client = latest.current.ist;
    if (!client) throw new Error('Yükleniyor…');
    return client;
  };

  const value = useMemo<SharingState>(() => {
    const simdiEsitle = () => {
      runnerRef.current?.now();
    };
    return {
      yuklendi,
      ist,
      oturum,
      durum,
      hal: !durum.acik ? 'kapali' : calisiyor ? 'esitleniyor' : hata ? 'hata' : 'hazir',
      hata,
      bildirim,
      davetler,
      rolOf,
      yetkiOf(ref) {
        if (!durum.acik) return permissionsOf(null);
        const p = ham.portfolio;
        const owner = ownerOf(p, ref) ?? p.owners?.[0]?.id;
        return permissionsOf(owner ? rolOf(owner) : null);
      },
      yazilabilir: (owner) => permissionsOf(rolOf(owner)).duzenle,
      kodGonder: (eposta) => need().kodGonder(eposta),
      async girisYap(eposta, kod) {
        const client = need();
        await client.kodDogrula(eposta, kod);
        const r = await prepareIdentity(client, latest.current.durum);
        if (r.durum === 'kod_gerekli') return { kodGerekli: true };
        await durumuYaz({ ...latest.current.durum, kimlik: r.kimlik });
        return r.durum === 'yeni' ? { kurtarmaKodu: r.kurtarmaKodu } : {};
      },
      async kurtarmaKoduylaAc(kod) {
        const kimlik = await restoreIdentity(need(), kod);
        await durumuYaz({ ...latest.current.durum, kimlik });
      },
      async paylasimiBaslat() {
        const start = await newest(update);
        const r = await startSharing(need(), start, latest.current.durum);
        await durumuYaz(r.durum);
        if (r.data !== start) await update((d) => (d === start ? r.data : d), { denetimsiz: true });
        simdiEsitle();
      },
      simdiEsitle,
      durumuYaz,
      async cikis() {
        runnerRef.current?.invalidate();
        setCalisiyor(false);
        setHata(null);
        setBildirim(null);
        setDavetler([]);
        await need().cikis();
        await durumuYaz(ILK_DURUM);
      },
      async kabulEt(birim) {
        await durumuYaz(await acceptInvitation(need(), latest.current.durum, birim));
        setDavetler((list) => list.filter((d) => d.birim !== birim));
        simdiEsitle();
      },
      async reddet(birim) {
        await declineInvitation(need(), birim);
        setDavetler((list) => list.filter((d) => d.birim !== birim));
      },
      async uyeCikar(birim, eposta) {
        await durumuYaz(await removeMember(need(), latest.current.durum, birim, eposta));
        simdiEsitle();
      },
    };
  }, [
    yuklendi,
    ist,
    oturum,
    durum,
    calisiyor,
    hata,
    bildirim,
    davetler,
    rolOf,
    ham,
    update,
    durumuYaz,
  ]);

  return <SharingContext.Provider value={value}>{children}</SharingContext.Provider>;
}

export function useEsitleme(): SharingState {
  const state = useContext(SharingContext);
  if (!state) throw new Error('useEsitleme EsitlemeSaglayici dışında');
  return state;
}

// The names the screens already use.
export const SharingProvider = EsitlemeSaglayici;
export const useSharing = useEsitleme;
