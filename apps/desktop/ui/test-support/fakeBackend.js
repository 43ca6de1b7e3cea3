import { SunucuHatasi } from '../sync/errors';
const KEYS = {
    profiller: ['kullanici'],
    profil_kurtarma: ['kullanici'],
    birimler: ['id'],
    uyelikler: ['birim', 'eposta'],
    kayitlar: ['birim', 'varlik', 'id'],
};
function matches(row, col, cond) {
    const v = row[col];
    if (cond === 'is.null')
        return v === null || v === undefined;
    if (cond === 'not.is.null')
        return v !== null && v !== undefined;
    if (cond.startsWith('eq.'))
        return String(v) === cond.slice(3);
    if (cond.startsWith('gt.'))
        return Number(v) > Number(cond.slice(3));
    if (cond.startsWith('in.('))
        return cond.slice(4, -1).split(',').includes(String(v));
    throw new Error(`filter not modelled: ${col}=${cond}`);
}
export class FakeBackend {
    tables = {
        profiller: [],
        profil_kurtarma: [],
        birimler: [],
        uyelikler: [],
        kayitlar: [],
    };
    calls = [];
    users = new Map();
    counters = new Map();
    clock = 0;
    /** A signed-in client of the user with this e-mail (an account is made on first use). */
    client(eposta) {
        let id = this.users.get(eposta);
        if (!id) {
            id = crypto.randomUUID();
            this.users.set(eposta, id);
            for (const m of this.tables.uyelikler)
                if (m.eposta === eposta && !m.kullanici)
                    m.kullanici = id;
        }
        let oturum = {
            access_token: 'a',
            refresh_token: 'r',
            expires_at: 4e9,
            kullanici: { id, eposta },
        };
        const rest = async (yol, o = {}) => this.handle(yol, o);
        return {
            get oturum() {
                return oturum;
            },
            kodGonder: async () => undefined,
            kodDogrula: async () => oturum,
            cikis: async () => {
                oturum = null;
            },
            rest,
            upsert: (tablo, satirlar, cakisma) => rest(tablo + (cakisma ? `?on_conflict=${cakisma}` : ''), {
                method: 'POST',
                body: JSON.stringify(satirlar),
                tercih: 'resolution=merge-duplicates,return=representation',
            }),
        };
    }
    count(method, table) {
        return this.calls.filter((c) => c.method === method && c.table === table).length;
    }
    handle(yol, o) {
        const method = o.method ?? 'GET';
        const [table, query = ''] = yol.split('?');
        const rows = this.tables[table];
        if (!rows)
            throw new SunucuHatasi(404, 'PGRST205', 'no table');
        const filters = [];
        let order = null;
        let limit = Infinity;
        for (const part of query.split('&').filter(Boolean)) {
            const eq = part.indexOf('=');
            const k = part.slice(0, eq);
            const v = decodeURIComponent(part.slice(eq + 1));
            if (k === 'select' || k === 'on_conflict')
                continue;
            if (k === 'order')
                order = v.split('.')[0];
            else if (k === 'limit')
                limit = Number(v);
            else
                filters.push([k, v]);
        }
        const hit = (r) => filters.every(([k, v]) => matches(r, k, v));
        const body = o.body ? JSON.parse(o.body) : null;
        const list = Array.isArray(body) ? body : body ? [body] : [];
        this.calls.push({ method, table, query, rows: list.length });
        if (method === 'GET') {
            let out = rows.filter(hit);
            if (order)
                out = [...out].sort((a, b) => a[order] < b[order] ? -1 : a[order] > b[order] ? 1 : 0);
            return structuredClone(out.slice(0, limit));
        }
        if (method === 'DELETE') {
            this.tables[table] = rows.filter((r) => !hit(r));
            return null;
        }
        if (method === 'PATCH') {
            for (const r of rows.filter(hit))
                this.write(table, Object.assign(r, body));
            return null;
        }
        const merge = o.tercih?.includes('merge-duplicates');
        const ignore = o.tercih?.includes('ignore-duplicates');
        const keys = KEYS[table];
        const out = [];
        for (const input of list) {
            const existing = rows.find((r) => keys.every((k) => r[k] === input[k]));
            if (existing && ignore)
                continue;
            if (existing && !merge)
                throw new SunucuHatasi(409, '23505', 'duplicate key value violates unique constraint');
            const row = existing ? Object.assign(existing, input) : { ...input };
            if (!existing) {
                if (table === 'uyelikler') {
                    row.kullanici ??= this.users.get(String(row.eposta)) ?? null;
                    row.olusturma = String(++this.clock).padStart(8, '0');
                    row.sarili_anahtar ??= null;
                    row.anahtar_surumu ??= null;
                }
                rows.push(row);
            }
            out.push(this.write(table, row));
        }
        return o.tercih?.includes('return=minimal') ? null : structuredClone(out);
    }
    write(table, row) {
        if (table === 'kayitlar') {
            const n = (this.counters.get(String(row.birim)) ?? 0) + 1;
            this.counters.set(String(row.birim), n);
            row.surum = n;
        }
        return row;
    }
}
