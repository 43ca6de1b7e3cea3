import { backendConfig, type BackendConfig } from './config';
import { OTURUM_BITTI, SunucuHatasi, agHatasi, oturumYok, sunucuHatasi } from './errors';

export interface Oturum {
  access_token: string;
  refresh_token: string;
  expires_at: number;
  kullanici: { id: string; eposta: string };
}

export interface RestSecenekleri {
  method?: string;
  body?: string;
  headers?: Record<string, string>;
  tercih?: string;
  yetkili?: boolean;
}

export interface BackendClient {
  readonly oturum: Oturum | null;
  kodGonder(eposta: string): Promise<void>;
  kodDogrula(eposta: string, girdi: string): Promise<Oturum>;
  cikis(): Promise<void>;
  rest<T = unknown>(yol: string, secenekler?: RestSecenekleri): Promise<T>;
  upsert<T = unknown>(tablo: string, satirlar: readonly object[], cakisma?: string): Promise<T>;
}

export interface ClientOptions {
  config?: BackendConfig;
  fetch?: typeof fetch;
  /** Milliseconds since 1970. */
  now?: () => number;
}

interface Yanit {
  durum: number;
  govde: unknown;
}

const AUTH_API_VERSION = '2024-01-01';

function normalizeEmail(eposta: string): string {
  return eposta.trim().toLowerCase();
}

function decodeOr(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

// A pasted sign-in link carries its token; anything else is the typed code.
function verifyBody(eposta: string, girdi: string): object {
  const text = girdi.trim();
  const token = /token=([^&\s]+)/.exec(text);
  if (token) {
    const type = /(?:^|[?&#\s])type=([^&#\s]*)/.exec(text)?.[1];
    return { type: type === 'signup' ? 'signup' : 'email', token_hash: decodeOr(token[1]) };
  }
  return { type: 'email', email: normalizeEmail(eposta), token: text.replace(/\s+/g, '') };
}

function toOturum(govde: unknown, nowSeconds: number): Oturum {
  const g = (govde ?? {}) as Record<string, unknown>;
  const user = (g.user ?? {}) as Record<string, unknown>;
  const expiresIn = typeof g.expires_in === 'number' ? g.expires_in : 3600;
  return {
    access_token: String(g.access_token ?? ''),
    refresh_token: String(g.refresh_token ?? ''),
    expires_at: typeof g.expires_at === 'number' ? g.expires_at : Math.floor(nowSeconds) + expiresIn,
    kullanici: { id: String(user.id ?? ''), eposta: String(user.email ?? '').toLowerCase() },
  };
}

// Reads, updates and deletions by filter, and upserts, leave the same state when repeated.
function idempotent(method: string | undefined, tercih: string | undefined): boolean {
  const m = method ?? 'GET';
  return m !== 'POST' || !!tercih?.includes('resolution=');
}

function verified(y: Yanit): unknown {
  if (y.durum < 200 || y.durum > 299) throw sunucuHatasi(y.durum, y.govde);
  return y.govde;
}

export function createBackendClient(
  ilk: Oturum | null,
  degisti: (oturum: Oturum | null) => void | Promise<void>,
  options: ClientOptions = {},
): BackendClient {
  const config = options.config ?? backendConfig;
  const fetchFn = options.fetch ?? ((input, init) => globalThis.fetch(input, init));
  const nowSeconds = () => (options.now ?? Date.now)() / 1000;
  let oturum = ilk;
  // Concurrent callers that find the token expired share one refresh: the server accepts
  // each refresh token only once.
  let refreshing: Promise<Oturum> | null = null;

  async function set(value: Oturum | null): Promise<void> {
    oturum = value;
    await degisti(value);
  }

  async function send(
    yol: string,
    istek: RestSecenekleri,
    login: Oturum | null,
    again = false,
  ): Promise<Yanit> {
    const headers: Record<string, string> = {
      apikey: config.anahtar,
      'Content-Type': 'application/json',
      // The auth service puts its error code in `code` only for clients of this API version.
      ...(yol.startsWith('/auth/v1/') ? { 'X-Supabase-Api-Version': AUTH_API_VERSION } : {}),
      ...istek.headers,
    };
    if (istek.yetkili !== false && login) headers.Authorization = `Bearer ${login.access_token}`;
    let text: string;
    let durum: number;
    try {
      const res = await fetchFn(config.url + yol, { method: istek.method ?? 'GET', headers, body: istek.body });
      durum = res.status;
      text = await res.text();
    } catch {
      // A kept-alive connection the server has closed fails at once; a request that may be
      // repeated without harm is sent once more on a new one.
      if (again) return send(yol, istek, login);
      throw agHatasi();
    }
    if (text === '') return { durum, govde: null };
    try {
      return { durum, govde: JSON.parse(text) };
    } catch {
      return { durum, govde: text };
    }
  }

  async function refreshOnce(): Promise<Oturum> {
    const old = oturum;
    if (!old) throw oturumYok();
    const y = await send(
      '/auth/v1/token?grant_type=refresh_token',
      { method: 'POST', body: JSON.stringify({ refresh_token: old.refresh_token }), yetkili: false },
      null,
    );
    if (y.durum === 400 || y.durum === 401) {
      if (oturum === old) await set(null);
      throw new SunucuHatasi(401, 'oturum_bitti', OTURUM_BITTI);
    }
    const fresh = toOturum(verified(y), nowSeconds());
    // Signed out or signed in anew meanwhile: that newer state stands.
    if (oturum !== old) {
      if (!oturum) throw oturumYok();
      return oturum;
    }
    await set(fresh);
    return fresh;
  }

  function refresh(): Promise<Oturum> {
    refreshing ??= refreshOnce().finally(() => {
      refreshing = null;
    });
    return refreshing;
  }

  async function rest<T>(yol: string, secenekler: RestSecenekleri = {}): Promise<T> {
    let login = oturum;
    if (!login) throw oturumYok();
    if (login.expires_at - 60 < nowSeconds()) login = await refresh();
    const istek: RestSecenekleri = {
      method: secenekler.method,
      body: secenekler.body,
      headers: { ...(secenekler.tercih ? { Prefer: secenekler.tercih } : {}), ...secenekler.headers },
      yetkili: secenekler.yetkili,
    };
    const again = idempotent(istek.method, secenekler.tercih);
    let y = await send(`/rest/v1/${yol}`, istek, login, again);
    if (y.durum === 401) {
      // Another call may have refreshed while this one was under way.
      login = oturum && oturum !== login ? oturum : await refresh();
      y = await send(`/rest/v1/${yol}`, istek, login, again);
    }
    return verified(y) as T;
  }

  return {
    get oturum() {
      return oturum;
    },

    async kodGonder(eposta) {
      const body = JSON.stringify({ email: normalizeEmail(eposta), create_user: true });
      verified(await send('/auth/v1/otp', { method: 'POST', body, yetkili: false }, null));
    },

    async kodDogrula(eposta, girdi) {
      const body = JSON.stringify(verifyBody(eposta, girdi));
      const y = await send('/auth/v1/verify', { method: 'POST', body, yetkili: false }, null);
      const login = toOturum(verified(y), nowSeconds());
      await set(login);
      return login;
    },

    async cikis() {
      if (oturum) {
        try {
          await send('/auth/v1/logout', { method: 'POST' }, oturum);
        } catch {
          // Signing out works offline too; the server's session simply runs out.
        }
      }
      await set(null);
    },

    rest,

    upsert<T>(tablo: string, satirlar: readonly object[], cakisma?: string) {
      return rest<T>(tablo + (cakisma ? `?on_conflict=${cakisma}` : ''), {
        method: 'POST',
        body: JSON.stringify(satirlar),
        tercih: 'resolution=merge-duplicates,return=representation',
      });
    },
  };
}
