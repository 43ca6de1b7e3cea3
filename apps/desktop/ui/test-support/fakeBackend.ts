// An in-memory backend for the cycle's unit tests: the five tables, the filters and write forms
// the client sends, per-unit `surum` numbering, and an account entered into a membership only
// by its holder (the creator's own, or an invitee accepting). It records every call,
// so tests can count requests. Access rules are not modelled (the integration tests check them).
import type { BackendClient, Oturum, RestSecenekleri } from '../sync/client';
import { SunucuHatasi } from '../sync/errors';

type Row = Record<string, unknown>;

const KEYS: Record<string, string[]> = {
  profiller: ['kullanici'],
  profil_kurtarma: ['kullanici'],
  birimler: ['id'],
  uyelikler: ['birim', 'eposta'],
  kayitlar: ['birim', 'varlik', 'id'],
};

export interface Call {
  method: string;
  table: string;
  query: string;
  rows: number;
}

function matches(row: Row, col: string, cond: string): boolean {
  const v = row[col];
  if (cond === 'is.null') return v === null || v === undefined;
  if (cond === 'not.is.null') return v !== null && v !== undefined;
  if (cond.startsWith('eq.')) return String(v) === cond.slice(3);
  if (cond.startsWith('gt.')) return Number(v) > Number(cond.slice(3));
  if (cond.startsWith('in.(')) return cond.slice(4, -1).split(',').includes(String(v));
  throw new Error(`filter not modelled: ${col}=${cond}`);
}

export class FakeBackend {
  tables: Record<string, Row[]> = {
    profiller: [],
    profil_kurtarma: [],
    birimler: [],
    uyelikler: [],
    kayitlar: [],
  };
  calls: Call[] = [];
  users = new Map<string, string>();
  private counters = new Map<string, number>();
  private clock = 0;

  /** A signed-in client of the user with this e-mail (an account is made on first use). */
  client(eposta: string): BackendClient {
    let id = this.users.get(eposta);
    if (!id) {
      id = crypto.randomUUID();
      this.users.set(eposta, id);
    }
    let oturum: Oturum | null = {
      access_token: 'a',
      refresh_token: 'r',
      expires_at: 4e9,
      kullanici: { id, eposta },
    };
    const rest = async <T>(yol: string, o: RestSecenekleri = {}) => this.handle(yol, o) as T;
    return {
      get oturum() {
        return oturum;
      },
      kodGonder: async () => undefined,
      kodDogrula: async () => oturum!,
      cikis: async () => {
        oturum = null;
      },
      rest,
      upsert: <T>(tablo: string, satirlar: readonly object[], cakisma?: string) =>
        rest<T>(tablo + (cakisma ? `?on_conflict=${cakisma}` : ''), {
          method: 'POST',
          body: JSON.stringify(satirlar),
          tercih: 'resolution=merge-duplicates,return=representation',
        }),
    };
  }

  count(method: string, table: string): number {
    return this.calls.filter((c) => c.method === method && c.table === table).length;
  }

  private handle(yol: string, o: RestSecenekleri): unknown {
    const method = o.method ?? 'GET';
    const [table, query = ''] = yol.split('?');
    const rows = this.tables[table];
    if (!rows) throw new SunucuHatasi(404, 'PGRST205', 'no table');
    const filters: [string, string][] = [];
    let order: string | null = null;
    let limit = Infinity;
    for (const part of query.split('&').filter(Boolean)) {
      const eq = part.indexOf('=');
      const k = part.slice(0, eq);
      const v = decodeURIComponent(part.slice(eq + 1));
      if (k === 'select' || k === 'on_conflict') continue;
      if (k === 'order') order = v.split('.')[0];
      else if (k === 'limit') limit = Number(v);
      else filters.push([k, v]);
    }
    const hit = (r: Row) => filters.every(([k, v]) => matches(r, k, v));
    const body = o.body ? (JSON.parse(o.body) as Row | Row[]) : null;
    const list = Array.isArray(body) ? body : body ? [body] : [];
    this.calls.push({ method, table, query, rows: list.length });

    if (method === 'GET') {
      let out = rows.filter(hit);
      if (order)
        out = [...out].sort((a, b) =>
          a[order!]! < b[order!]! ? -1 : a[order!]! > b[order!]! ? 1 : 0,
        );
      return structuredClone(out.slice(0, limit));
    }
    if (method === 'DELETE') {
      this.tables[table] = rows.filter((r) => !hit(r));
      return null;
    }
    if (method === 'PATCH') {
      for (const r of rows.filter(hit)) this.write(table, Object.assign(r, body));
      return null;
    }
    const merge = o.tercih?.includes('merge-duplicates');
    const ignore = o.tercih?.includes('ignore-duplicates');
    const keys = KEYS[table];
    const out: Row[] = [];
    for (const input of list) {
      const existing = rows.find((r) => keys.every((k) => r[k] === input[k]));
      if (existing && ignore) continue;
      if (existing && !merge)
        throw new SunucuHatasi(409, '23505', 'duplicate key value violates unique constraint');
      const row = existing ? Object.assign(existing, input) : { ...input };
      if (!existing) {
        if (table === 'uyelikler') {
          const own = this.users.get(String(row.eposta));
          row.kullanici = own !== undefined && row.kullanici === own ? own : null;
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

  private write(table: string, row: Row): Row {
    if (table === 'kayitlar') {
      const n = (this.counters.get(String(row.birim)) ?? 0) + 1;
      this.counters.set(String(row.birim), n);
      row.surum = n;
    }
    return row;
  }
}
