// One synchronisation of the local data with the encrypted copies on the backend, and the
// switch that turns sharing on.
import { canonicalJson, fromRecords, toRecords, } from '../engine';
import { oturumYok } from './errors';
import { newUnitKey, unwrapUnitKey, wrapUnitKey } from './keys';
import { ensureOwnerIds, recordsByOwner } from './owners';
import { decryptRecord, encryptRecord } from './records';
import { canWrite } from './roles';
export const ILK_DURUM = {
    acik: false,
    kimlik: null,
    birimler: {},
    gonderilen: {},
    son_esitleme: null,
};
export const KIMLIK_GEREKLI = 'Önce kimlik hazırlanmalı.';
export const PAGE = 500;
export const CHUNK = 200;
export const MINIMAL = 'return=minimal';
export const CONFLICT = 'birim,varlik,id';
export const randomId = () => crypto.randomUUID();
export const recordKey = (birim, varlik, id) => `${birim}|${varlik}|${id}`;
export function splitKey(key) {
    const a = key.indexOf('|');
    const b = key.indexOf('|', a + 1);
    return { birim: key.slice(0, a), varlik: key.slice(a + 1, b), id: key.slice(b + 1) };
}
export const enc = encodeURIComponent;
export function signedIn(client) {
    const login = client.oturum;
    if (!login)
        throw oturumYok();
    return login.kullanici;
}
function needIdentity(durum) {
    if (!durum.kimlik)
        throw new Error(KIMLIK_GEREKLI);
    return durum.kimlik;
}
export function post(client, yol, body, tercih = MINIMAL) {
    return client.rest(yol, { method: 'POST', body: JSON.stringify(body), tercih });
}
export function patch(client, yol, body) {
    return client.rest(yol, { method: 'PATCH', body: JSON.stringify(body), tercih: MINIMAL });
}
/** Rows in chunks of 200, one upsert each, two requests under way at a time. */
export async function upload(client, rows) {
    let next = 0;
    const lane = async () => {
        while (next < rows.length) {
            const from = next;
            next += CHUNK;
            await client.upsert('kayitlar', rows.slice(from, from + CHUNK), CONFLICT);
        }
    };
    await Promise.all([lane(), lane()]);
}
/** A unit's rows after `from`, page by page (500 a page, `surum` ascending). */
export async function* pages(client, birim, from, select = 'varlik,id,sifreli,anahtar_surumu,silindi,surum') {
    const read = (n) => client.rest(`kayitlar?select=${select}&birim=eq.${enc(birim)}&surum=gt.${n}&order=surum.asc&limit=${PAGE}`);
    let coming = read(from);
    for (;;) {
        const page = await coming;
        const full = page.length === PAGE;
        // The next page is asked for while the caller works on this one.
        if (full) {
            coming = read(page[page.length - 1].surum);
            // A caller that stops early never awaits it; its failure is not an unhandled one.
            coming.catch(() => undefined);
        }
        yield page;
        if (!full)
            return;
    }
}
/**
 * A new unit for an owner with the user as its administrator. The unit row is inserted only
 * when missing, so a unit left without its first membership by an earlier failed run is taken
 * up again instead of stranded.
 */
export async function createUnit(client, kimlik, birim) {
    const user = signedIn(client);
    const anahtar = newUnitKey();
    await post(client, 'birimler?on_conflict=id', { id: birim, olusturan: user.id }, `resolution=ignore-duplicates,${MINIMAL}`);
    await post(client, 'uyelikler', {
        birim,
        eposta: user.eposta,
        kullanici: user.id,
        rol: 'sahip',
        sarili_anahtar: await wrapUnitKey(anahtar, kimlik.acik),
        anahtar_surumu: 1,
        davet_eden: user.id,
    });
    return { anahtar, anahtar_surumu: 1, rol: 'sahip', son_surum: 0 };
}
export async function startSharing(client, data, durum, newId = randomId) {
    const kimlik = needIdentity(durum);
    const next = ensureOwnerIds(data, newId, undefined, true);
    const birimler = { ...durum.birimler };
    for (const o of next.portfolio.owners ?? []) {
        if (!birimler[o.id])
            birimler[o.id] = await createUnit(client, kimlik, o.id);
    }
    return { data: next, durum: { ...durum, acik: true, birimler } };
}
async function deliverKeys(client, birim, unit) {
    const waiting = await client.rest(`uyelikler?select=*&birim=eq.${enc(birim)}&kullanici=not.is.null&sarili_anahtar=is.null`);
    if (waiting.length === 0)
        return;
    const profiles = await client.rest(`profiller?select=kullanici,acik_anahtar&kullanici=in.(${waiting.map((m) => m.kullanici).join(',')})`);
    for (const m of waiting) {
        const profile = profiles.find((p) => p.kullanici === m.kullanici);
        if (!profile)
            continue;
        await patch(client, `uyelikler?birim=eq.${enc(birim)}&eposta=eq.${enc(m.eposta)}`, {
            sarili_anahtar: await wrapUnitKey(unit.anahtar, profile.acik_anahtar),
            anahtar_surumu: unit.anahtar_surumu,
        });
    }
}
export async function syncOnce(client, data, durum, ctx, newId = randomId) {
    const kimlik = needIdentity(durum);
    const user = signedIn(client);
    const birimler = { ...durum.birimler };
    const baseline = new Map(Object.entries(durum.gonderilen));
    // Memberships: new key versions are unwrapped and pulled again from the start. A unit
    // somebody else invited the user to is adopted only once the user has accepted it.
    const memberships = await client.rest(`uyelikler?select=*&kullanici=eq.${enc(user.id)}`);
    const held = new Set();
    const davetler = [];
    for (const m of memberships) {
        if (!m.sarili_anahtar || !m.anahtar_surumu)
            continue;
        const local = birimler[m.birim];
        if (!local && m.davet_eden !== user.id) {
            davetler.push({ birim: m.birim, rol: m.rol, davet_eden: m.davet_eden });
            continue;
        }
        held.add(m.birim);
        if (local && local.anahtar_surumu === m.anahtar_surumu) {
            birimler[m.birim] = { ...local, rol: m.rol };
        }
        else {
            const anahtar = await unwrapUnitKey(m.sarili_anahtar, kimlik.ozel);
            birimler[m.birim] = { anahtar, anahtar_surumu: m.anahtar_surumu, rol: m.rol, son_surum: 0 };
        }
    }
    const lost = new Set();
    for (const birim of Object.keys(birimler)) {
        if (!held.has(birim)) {
            lost.add(birim);
            delete birimler[birim];
        }
    }
    for (const [birim, unit] of Object.entries(birimler)) {
        if (unit.rol === 'sahip')
            await deliverKeys(client, birim, unit);
    }
    const hasRecords = toRecords(data).some((r) => r.entity !== 'owners');
    const owned = ensureOwnerIds(data, newId, undefined, hasRecords);
    for (const o of owned.portfolio.owners ?? []) {
        if (birimler[o.id] || lost.has(o.id))
            continue;
        // A unit of the user's own making without their membership is a creation cut short.
        const found = await client.rest(`birimler?select=id,olusturan&id=eq.${enc(o.id)}`);
        if (found.length === 0 || found[0].olusturan === user.id)
            birimler[o.id] = await createUnit(client, kimlik, o.id);
    }
    const defaultUnit = (owned.portfolio.owners ?? []).find((o) => birimler[o.id]?.rol === 'sahip')?.id ?? '';
    const previous = new Map();
    for (const key of baseline.keys()) {
        const { birim } = splitKey(key);
        if (birimler[birim])
            previous.set(key.slice(birim.length + 1), birim);
    }
    // The local set, keyed by unit|entity|id, with an index from entity|id to that key.
    const local = new Map();
    const where = new Map();
    const unresolved = new Set();
    for (const [owner, records] of recordsByOwner(owned, ctx, defaultUnit, unresolved)) {
        for (const r of records) {
            const place = `${r.entity}|${r.id}`;
            const birim = unresolved.has(place) ? (previous.get(place) ?? owner) : owner;
            const key = recordKey(birim, r.entity, r.id);
            local.set(key, r);
            where.set(place, key);
        }
    }
    // A local change or deletion not yet on the server.
    const pending = (key) => {
        const r = local.get(key);
        return r ? baseline.get(key) !== canonicalJson(r.data) : baseline.has(key);
    };
    let alinan = 0;
    for (const [birim, unit] of Object.entries(birimler)) {
        let n = unit.son_surum;
        for await (const page of pages(client, birim, n)) {
            // Each record appears once in a page: what to take is decided first, then the page is
            // decrypted at once and applied in order.
            const taken = page.filter((row) => {
                n = Math.max(n, row.surum);
                if (!row.silindi && row.anahtar_surumu !== unit.anahtar_surumu)
                    return false;
                return !(pending(recordKey(birim, row.varlik, row.id)) && canWrite(unit.rol, row.varlik));
            });
            const values = await Promise.all(taken.map((row) => row.silindi
                ? null
                : decryptRecord(unit.anahtar, birim, row.varlik, row.id, row.sifreli)));
            taken.forEach((row, i) => {
                const key = recordKey(birim, row.varlik, row.id);
                const place = `${row.varlik}|${row.id}`;
                const value = values[i];
                if (value === null) {
                    if (local.delete(key)) {
                        where.delete(place);
                        alinan++;
                    }
                    baseline.delete(key);
                    return;
                }
                const text = canonicalJson(value);
                baseline.set(key, text);
                const mine = local.get(key);
                if (!mine || canonicalJson(mine.data) !== text) {
                    const other = where.get(place);
                    if (other && other !== key)
                        local.delete(other);
                    local.set(key, { entity: row.varlik, id: row.id, data: value });
                    where.set(place, key);
                    alinan++;
                }
            });
        }
        birimler[birim] = { ...unit, son_surum: n };
    }
    let removed = 0;
    for (const key of [...local.keys()]) {
        if (lost.has(splitKey(key).birim)) {
            local.delete(key);
            removed++;
        }
    }
    for (const key of [...baseline.keys()])
        if (lost.has(splitKey(key).birim))
            baseline.delete(key);
    const rows = new Map();
    const add = (birim, row) => {
        let list = rows.get(birim);
        if (!list)
            rows.set(birim, (list = []));
        list.push(row);
    };
    const sealing = [];
    for (const [key, r] of local) {
        const { birim } = splitKey(key);
        const unit = birimler[birim];
        if (!unit || !canWrite(unit.rol, r.entity) || !pending(key))
            continue;
        if (r.entity === 'payments' && baseline.has(key))
            continue;
        const row = {
            birim,
            varlik: r.entity,
            id: r.id,
            sifreli: '',
            anahtar_surumu: unit.anahtar_surumu,
            silindi: false,
        };
        add(birim, row);
        sealing.push(encryptRecord(unit.anahtar, birim, r.entity, r.id, r.data).then((text) => {
            row.sifreli = text;
        }));
    }
    await Promise.all(sealing);
    for (const key of baseline.keys()) {
        if (local.has(key))
            continue;
        const { birim, varlik, id } = splitKey(key);
        const unit = birimler[birim];
        if (!unit || varlik === 'payments' || !canWrite(unit.rol, varlik))
            continue;
        add(birim, {
            birim,
            varlik,
            id,
            sifreli: '-',
            anahtar_surumu: unit.anahtar_surumu,
            silindi: true,
        });
    }
    let gonderilen = 0;
    for (const list of rows.values()) {
        await upload(client, list);
        gonderilen += list.length;
    }
    const gonderilenler = {};
    for (const [key, r] of local)
        if (birimler[splitKey(key).birim])
            gonderilenler[key] = canonicalJson(r.data);
    const changed = alinan > 0 || removed > 0 || owned !== data;
    return {
        data: changed ? fromRecords([...local.values()]) : data,
        durum: {
            ...durum,
            birimler,
            gonderilen: gonderilenler,
            son_esitleme: new Date().toISOString(),
        },
        gonderilen,
        alinan: alinan + removed,
        davetler,
    };
}
