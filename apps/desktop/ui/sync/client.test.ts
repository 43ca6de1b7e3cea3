import { describe, expect, it } from 'vitest';
import { createBackendClient, type Oturum } from './client';
import { SunucuHatasi } from './errors';

interface Call {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: unknown;
}

type Answer = { status: number; body?: unknown } | 'offline';

// A fetch that records every request and answers from a script.
function fakeBackend(answer: (call: Call, calls: Call[]) => Answer) {
  const calls: Call[] = [];
  const fetch = async (input: RequestInfo | URL, init?: RequestInit) => {
    const call: Call = {
      url: String(input),
      method: init?.method ?? 'GET',
      headers: { ...(init?.headers as Record<string, string>) },
      body: init?.body ? JSON.parse(String(init.body)) : undefined,
    };
    calls.push(call);
    const a = answer(call, calls);
    if (a === 'offline') throw new TypeError('fetch failed');
    const text = a.body === undefined ? '' : typeof a.body === 'string' ? a.body : JSON.stringify(a.body);
    return new Response(text === '' ? null : text, { status: a.status });
  };
  return { calls, fetch: fetch as typeof globalThis.fetch };
}

const NOW = 1_800_000_000;
const config = { url: 'https://proje.example', anahtar: 'pk_test' };

function login(expiresAt = NOW + 3600, token = 'erisim-1'): Oturum {
  return { access_token: token, refresh_token: 'yenile-1', expires_at: expiresAt, kullanici: { id: 'u1', eposta: 'a@b.co' } };
}

const session = (n: number, extra: object = {}) => ({
  access_token: `erisim-${n}`,
  refresh_token: `yenile-${n}`,
  expires_in: 3600,
  user: { id: 'u1', email: 'A@B.co' },
  ...extra,
});

function setup(start: Oturum | null, answer: (call: Call, calls: Call[]) => Answer) {
  const backend = fakeBackend(answer);
  const changes: (Oturum | null)[] = [];
  const client = createBackendClient(start, async (o) => void changes.push(o), {
    config,
    fetch: backend.fetch,
    now: () => NOW * 1000,
  });
  return { client, calls: backend.calls, changes };
}

describe('sign-in', () => {
  it('sends the address trimmed and in lower case without a bearer token', async () => {
    const { client, calls } = setup(login(), () => ({ status: 200, body: {} }));
    await client.kodGonder('  Ayse.Yilmaz@Example.COM ');
    expect(calls[0].url).toBe('https://proje.example/auth/v1/otp');
    expect(calls[0].body).toEqual({ email: 'ayse.yilmaz@example.com', create_user: true });
    expect(calls[0].headers.apikey).toBe('pk_test');
    expect(calls[0].headers['Content-Type']).toBe('application/json');
    expect(calls[0].headers['X-Supabase-Api-Version']).toBe('2024-01-01');
    expect(calls[0].headers.Authorization).toBeUndefined();
  });

  it.each([
    ['a typed code loses its blanks', ' 123 456 ', { type: 'email', email: 'ali@x.co', token: '123456' }],
    [
      'a signup link sends its type',
      'https://p.example/auth/v1/verify?token=abc-_9&type=signup&redirect_to=x',
      { type: 'signup', token_hash: 'abc-_9' },
    ],
    [
      'a percent-encoded token is sent decoded',
      'https://p.example/auth/v1/verify?type=magiclink&token=a%2Bb%3D%3D',
      { type: 'email', token_hash: 'a+b==' },
    ],
    ['a link without type sends email', '  https://p.example/verify?token=t0k  ', { type: 'email', token_hash: 't0k' }],
  ])('%s', async (_name, input, body) => {
    const { client, calls } = setup(null, () => ({ status: 200, body: session(1) }));
    await client.kodDogrula(' Ali@X.co ', input);
    expect(calls[0].url).toBe('https://proje.example/auth/v1/verify');
    expect(calls[0].body).toEqual(body);
  });

  it('turns the verify answer into the login and hands it over before returning', async () => {
    const { client, changes } = setup(null, () => ({ status: 200, body: session(1, { expires_at: NOW + 99 }) }));
    const o = await client.kodDogrula('a@b.co', '111111');
    expect(o).toEqual({
      access_token: 'erisim-1',
      refresh_token: 'yenile-1',
      expires_at: NOW + 99,
      kullanici: { id: 'u1', eposta: 'a@b.co' },
    });
    expect(changes).toEqual([o]);
    expect(client.oturum).toBe(o);

    const noExpiry = setup(null, () => ({ status: 200, body: { ...session(2), expires_in: undefined } }));
    expect((await noExpiry.client.kodDogrula('a@b.co', '1')).expires_at).toBe(NOW + 3600);
  });

  it('reports a refused code with the code message and keeps no login', async () => {
    const { client, changes } = setup(null, () => ({
      status: 403,
      body: { code: 'otp_expired', msg: 'Token has expired or is invalid' },
    }));
    const e = await client.kodDogrula('a@b.co', '000000').catch((x) => x);
    expect(e).toMatchObject({ name: 'SunucuHatasi', durum: 403, kod: 'otp_expired', message: 'Kod yanlış ya da süresi dolmuş.' });
    expect(changes).toEqual([]);
  });
});

describe('rest', () => {
  it('sends the bearer token, the Prefer value and the caller headers, and parses the answer', async () => {
    const { client, calls } = setup(login(), () => ({ status: 200, body: [{ id: 1 }] }));
    const rows = await client.rest('kayitlar?select=id', { tercih: 'return=minimal', headers: { 'X-Ek': '1' } });
    expect(rows).toEqual([{ id: 1 }]);
    expect(calls[0].url).toBe('https://proje.example/rest/v1/kayitlar?select=id');
    expect(calls[0].headers).toMatchObject({ Authorization: 'Bearer erisim-1', Prefer: 'return=minimal', 'X-Ek': '1' });
  });

  it('gives null for an empty answer and keeps a non-JSON answer as text', async () => {
    const empty = setup(login(), () => ({ status: 204 }));
    expect(await empty.client.rest('x', { method: 'PATCH', body: '{}' })).toBeNull();
    const text = setup(login(), () => ({ status: 200, body: 'düz metin' }));
    expect(await text.client.rest('x')).toBe('düz metin');
  });

  it('omits the bearer token when yetkili is false', async () => {
    const { client, calls } = setup(login(), () => ({ status: 200, body: [] }));
    await client.rest('birimler', { yetkili: false });
    expect(calls[0].headers.Authorization).toBeUndefined();
  });

  it('refuses without a login', async () => {
    const { client, calls } = setup(null, () => ({ status: 200 }));
    await expect(client.rest('x')).rejects.toMatchObject({ durum: 401, kod: 'oturum_yok', message: 'Önce giriş yap.' });
    expect(calls).toEqual([]);
  });

  it('refreshes first when the token ends within a minute', async () => {
    const { client, calls, changes } = setup(login(NOW + 30), (c) =>
      c.url.includes('/auth/v1/token') ? { status: 200, body: session(2) } : { status: 200, body: [] },
    );
    await client.rest('profiller');
    expect(calls.map((c) => c.url)).toEqual([
      'https://proje.example/auth/v1/token?grant_type=refresh_token',
      'https://proje.example/rest/v1/profiller',
    ]);
    expect(calls[0].body).toEqual({ refresh_token: 'yenile-1' });
    expect(calls[0].headers.Authorization).toBeUndefined();
    expect(calls[1].headers.Authorization).toBe('Bearer erisim-2');
    expect(changes.map((o) => o?.access_token)).toEqual(['erisim-2']);
  });

  it('answers a 401 with exactly one refresh and one repeat', async () => {
    const { client, calls } = setup(login(), (c) =>
      c.url.includes('/auth/v1/token') ? { status: 200, body: session(2) } : { status: 401, body: { message: 'JWT expired' } },
    );
    const e: unknown = await client.rest('kayitlar').catch((x: unknown) => x);
    expect(e).toBeInstanceOf(SunucuHatasi);
    expect((e as SunucuHatasi).message).toBe('Bu işlem için yetkin yok.');
    expect(calls.map((c) => [c.url.replace('https://proje.example', ''), c.headers.Authorization])).toEqual([
      ['/rest/v1/kayitlar', 'Bearer erisim-1'],
      ['/auth/v1/token?grant_type=refresh_token', undefined],
      ['/rest/v1/kayitlar', 'Bearer erisim-2'],
    ]);
  });

  it('shares one refresh between calls that find the token expired together', async () => {
    const { client, calls } = setup(login(NOW - 10), (c) =>
      c.url.includes('/auth/v1/token') ? { status: 200, body: session(2) } : { status: 200, body: [] },
    );
    await Promise.all([client.rest('a'), client.rest('b'), client.rest('c')]);
    expect(calls.filter((c) => c.url.includes('/auth/v1/token'))).toHaveLength(1);
  });

  it('signs out locally when the refresh is refused', async () => {
    const { client, calls, changes } = setup(login(), (c) =>
      c.url.includes('/auth/v1/token')
        ? { status: 400, body: { code: 'refresh_token_already_used', msg: 'Invalid Refresh Token: Already Used' } }
        : { status: 401, body: {} },
    );
    await expect(client.rest('x')).rejects.toMatchObject({
      durum: 401,
      kod: 'oturum_bitti',
      message: 'Oturumun süresi doldu; yeniden giriş yap.',
    });
    expect(client.oturum).toBeNull();
    expect(changes).toEqual([null]);
    expect(calls).toHaveLength(2);
  });

  it('keeps the login when the refresh fails for another reason', async () => {
    const { client, changes } = setup(login(NOW), () => ({ status: 503, body: { message: 'bakımda' } }));
    await expect(client.rest('x')).rejects.toMatchObject({ durum: 503, kod: '503', message: 'bakımda' });
    expect(client.oturum?.access_token).toBe('erisim-1');
    expect(changes).toEqual([]);
  });

  it('reports a network failure as ag and keeps the login', async () => {
    const { client } = setup(login(), () => 'offline');
    await expect(client.rest('x')).rejects.toMatchObject({
      durum: 0,
      kod: 'ag',
      message: 'Sunucuya ulaşılamadı; internet bağlantını kontrol et.',
    });
    expect(client.oturum).not.toBeNull();
  });

  it('sends a repeatable request once more after a reset connection, and an insert never', async () => {
    type Client = ReturnType<typeof setup>['client'];
    const table: [string, (c: Client) => Promise<unknown>, unknown, number][] = [
      ['read', (c) => c.rest('x'), 'ok', 2],
      ['update', (c) => c.rest('x', { method: 'PATCH', body: '{}' }), 'ok', 2],
      ['delete', (c) => c.rest('x', { method: 'DELETE' }), 'ok', 2],
      ['upsert', (c) => c.upsert('kayitlar', [{ id: 'a' }], 'id'), 'ok', 2],
      ['insert', (c) => c.rest('x', { method: 'POST', body: '{}' }), 'ag', 1],
    ];
    for (const [name, call, outcome, sent] of table) {
      const { client, calls } = setup(login(), (_c, all) =>
        all.length === 1 ? 'offline' : { status: 200, body: [] },
      );
      const got = await call(client).then(
        () => 'ok',
        (e: { kod?: string }) => e.kod,
      );
      expect([name, got, calls.length]).toEqual([name, outcome, sent]);
    }
    // Two failures in a row are a real outage.
    const { client, calls } = setup(login(), () => 'offline');
    await expect(client.rest('x')).rejects.toMatchObject({ kod: 'ag' });
    expect(calls).toHaveLength(2);
  });

  it('upserts with the conflict columns and the merge preference', async () => {
    const { client, calls } = setup(login(), () => ({ status: 201, body: [] }));
    await client.upsert('kayitlar', [{ id: 'a' }], 'birim,varlik,id');
    await client.upsert('profiller', [{ id: 'b' }]);
    expect(calls.map((c) => c.url.replace('https://proje.example/rest/v1/', ''))).toEqual([
      'kayitlar?on_conflict=birim,varlik,id',
      'profiller',
    ]);
    expect(calls[0]).toMatchObject({ method: 'POST', body: [{ id: 'a' }] });
    expect(calls[0].headers.Prefer).toBe('resolution=merge-duplicates,return=representation');
  });
});

describe('cikis', () => {
  it('tells the server and forgets the login', async () => {
    const { client, calls, changes } = setup(login(), () => ({ status: 204 }));
    await client.cikis();
    expect(calls[0]).toMatchObject({ url: 'https://proje.example/auth/v1/logout', method: 'POST' });
    expect(calls[0].headers.Authorization).toBe('Bearer erisim-1');
    expect(changes).toEqual([null]);
  });

  it('forgets the login while offline too', async () => {
    const { client, changes } = setup(login(), () => 'offline');
    await client.cikis();
    expect(client.oturum).toBeNull();
    expect(changes).toEqual([null]);
  });
});
