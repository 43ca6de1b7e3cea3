import { jsx as _jsx } from "react/jsx-runtime";
import { createContext, useCallback, useContext, useEffect, useLayoutEffect, useMemo, useRef, useState, } from 'react';
import { ownerOf } from '../engine';
import { ILK_DURUM, acceptInvitation, createBackendClient, declineInvitation, permissionsOf, prepareIdentity, removeMember, restoreIdentity, startSharing, syncOnce, writeGuard, } from '../sync';
import { PERIOD_MS, createRunner } from '../sync/runner';
import { useApp } from './state';
export const OTURUM_KEY = 'esitleme.oturum';
export const DURUM_KEY = 'esitleme.durum';
const SharingContext = createContext(null);
const message = (e) => (e instanceof Error ? e.message : String(e));
// The data as the latest change left it, which a render may not have shown yet: a change
// that returns its input is neither applied nor saved.
async function newest(update) {
    let data = null;
    await update((d) => (data = d), { denetimsiz: true });
    return data;
}
export function EsitlemeSaglayici({ children }) {
    const { store, ham, ctx, update, setYazmaDenetimi } = useApp();
    const [yuklendi, setYuklendi] = useState(false);
    const [ist, setIst] = useState(null);
    const [oturum, setOturum] = useState(null);
    const [durum, setDurum] = useState(ILK_DURUM);
    const [calisiyor, setCalisiyor] = useState(false);
    const [hata, setHata] = useState(null);
    const [davetler, setDavetler] = useState([]);
    // The latest values for callbacks that outlive a render.
    const latest = useRef({
        ist,
        durum,
        ham,
        ctx,
        update,
        yaz: (() => Promise.resolve()),
    });
    // Stores the state on this device; the runner reaches it through `latest` too.
    const durumuYaz = useCallback(async (next) => {
        latest.current.durum = next;
        setDurum(next);
        await store.yerel.yaz(DURUM_KEY, next);
    }, [store]);
    useLayoutEffect(() => {
        Object.assign(latest.current, { ist, ham, ctx, update, yaz: durumuYaz });
    }, [ist, ham, ctx, update, durumuYaz]);
    const runnerRef = useRef(null);
    useEffect(() => {
        const self = createRunner(async (current) => {
            const { ist: client, durum: st, ctx: c, update: apply, yaz } = latest.current;
            if (!client?.oturum || !st.acik || !st.kimlik)
                return;
            const start = await newest(apply);
            setCalisiyor(true);
            try {
                const r = await syncOnce(client, start, st, c);
                if (!current())
                    return;
                setDavetler(r.davetler);
                // The result stands only on the data the run started from; a newer change keeps its
                // data and asks for another run.
                let applied = (await newest(apply)) === start;
                if (applied && r.data !== start) {
                    await apply((d) => {
                        if (d === start)
                            return r.data;
                        applied = false;
                        return d;
                    }, { denetimsiz: true });
                }
                if (applied)
                    await yaz(r.durum);
                else
                    self.again();
                setHata(null);
            }
            catch (e) {
                if (current())
                    setHata(message(e));
            }
            finally {
                if (current())
                    setCalisiyor(false);
            }
        });
        runnerRef.current = self;
        return () => self.invalidate();
    }, []);
    useEffect(() => {
        let cancelled = false;
        void Promise.all([store.yerel.oku(OTURUM_KEY), store.yerel.oku(DURUM_KEY)]).then(([login, stored]) => {
            if (cancelled)
                return;
            const first = login ?? null;
            const st = stored ? { ...ILK_DURUM, ...stored } : ILK_DURUM;
            latest.current.durum = st;
            setDurum(st);
            setOturum(first);
            setIst(createBackendClient(first, async (next) => {
                setOturum(next);
                await store.yerel.yaz(OTURUM_KEY, next);
            }));
            setYuklendi(true);
        });
        return () => {
            cancelled = true;
        };
    }, [store]);
    const acik = durum.acik && !!oturum;
    // Every change of the data, sharing being turned on, and a new login restart the wait.
    useEffect(() => {
        if (acik)
            runnerRef.current?.changed();
    }, [acik, ham, oturum]);
    useEffect(() => {
        if (!acik)
            return;
        const tick = setInterval(() => runnerRef.current?.now(), PERIOD_MS);
        const focus = () => runnerRef.current?.now();
        window.addEventListener('focus', focus);
        return () => {
            clearInterval(tick);
            window.removeEventListener('focus', focus);
        };
    }, [acik]);
    const rolOf = useCallback((owner) => (durum.acik ? (durum.birimler[owner]?.rol ?? null) : null), [durum]);
    useEffect(() => {
        if (!durum.acik) {
            setYazmaDenetimi(null);
            return;
        }
        setYazmaDenetimi((once, sonra) => writeGuard(once, sonra, latest.current.ctx, rolOf));
        return () => setYazmaDenetimi(null);
    }, [durum.acik, rolOf, setYazmaDenetimi]);
    const need = () => {
        const client = latest.current.ist;
        if (!client)
            throw new Error('Yükleniyor…');
        return client;
    };
    const value = useMemo(() => {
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
            davetler,
            rolOf,
            yetkiOf(ref) {
                if (!durum.acik)
                    return permissionsOf(null);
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
                if (r.durum === 'kod_gerekli')
                    return { kodGerekli: true };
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
                if (r.data !== start)
                    await update((d) => (d === start ? r.data : d), { denetimsiz: true });
                simdiEsitle();
            },
            simdiEsitle,
            durumuYaz,
            async cikis() {
                runnerRef.current?.invalidate();
                setCalisiyor(false);
                setHata(null);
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
    }, [yuklendi, ist, oturum, durum, calisiyor, hata, davetler, rolOf, ham, update, durumuYaz]);
    return _jsx(SharingContext.Provider, { value: value, children: children });
}
export function useEsitleme() {
    const state = useContext(SharingContext);
    if (!state)
        throw new Error('useEsitleme EsitlemeSaglayici dışında');
    return state;
}
// The names the screens already use.
export const SharingProvider = EsitlemeSaglayici;
export const useSharing = useEsitleme;
