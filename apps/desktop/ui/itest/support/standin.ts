// Helpers for the integration tests that run against the local backend stand-in.
import { readFileSync } from 'node:fs';
import { createBackendClient, type BackendClient } from '../../sync/client';
import type { BackendConfig } from '../../sync/config';
import { prepareIdentity } from '../../sync/identity';
import { wrapUnitKey, type Kimlik } from '../../sync/keys';

function required(name: string): string {
  const v = process.env[name];
  if (!v) throw new Error(`${name} is not set: run scripts/tests/30-backend.sh`);
  return v;
}

export const config: BackendConfig = { url: required('BACKEND_URL'), anahtar: required('BACKEND_KEY') };

/** How long a used refresh token may be presented again (the stand-in's STANDIN_REFRESH_REUSE). */
export const refreshReuseSeconds = Number(process.env.STANDIN_REFRESH_REUSE ?? 10);

export function uniqueEmail(name: string): string {
  return `${name}-${crypto.randomUUID().slice(0, 8)}@deneme.example`;
}

export interface Mail {
  email: string;
  code: string;
  token: string;
  type: string;
  link: string;
}

export function lastMail(email: string): Mail {
  const mails = readFileSync(required('BACKEND_OUTBOX'), 'utf8')
    .split('\n')
    .filter(Boolean)
    .map((line) => JSON.parse(line) as Mail)
    .filter((m) => m.email === email.toLowerCase());
  if (mails.length === 0) throw new Error(`no mail for ${email}`);
  return mails[mails.length - 1];
}

export function newClient(): BackendClient {
  return createBackendClient(null, () => {}, { config });
}

export async function signIn(email: string): Promise<BackendClient> {
  const client = newClient();
  await client.kodGonder(email);
  await client.kodDogrula(email, lastMail(email).code);
  return client;
}

export interface Person {
  client: BackendClient;
  id: string;
  email: string;
  kimlik: Kimlik;
}

// A signed-in user with a fresh identity on the server.
export async function person(name: string): Promise<Person> {
  const email = uniqueEmail(name);
  const client = await signIn(email);
  const ready = await prepareIdentity(client, { kimlik: null });
  if (ready.durum !== 'yeni') throw new Error(`unexpected ${ready.durum}`);
  return { client, id: client.oturum!.kullanici.id, email, kimlik: ready.kimlik };
}

// Status and parsed body of a request sent as-is, for checking refusals.
export async function raw(
  path: string,
  init: { method?: string; body?: unknown; token?: string; prefer?: string; apikey?: string } = {},
): Promise<{ status: number; body: unknown }> {
  const headers: Record<string, string> = { apikey: init.apikey ?? config.anahtar, 'Content-Type': 'application/json' };
  if (init.token) headers.Authorization = `Bearer ${init.token}`;
  if (init.prefer) headers.Prefer = init.prefer;
  const res = await fetch(config.url + path, {
    method: init.method ?? 'GET',
    headers,
    body: init.body === undefined ? undefined : JSON.stringify(init.body),
  });
  const text = await res.text();
  return { status: res.status, body: text ? JSON.parse(text) : null };
}

export function tokenOf(p: { client: BackendClient }): string {
  return p.client.oturum!.access_token;
}

const minimal = 'return=minimal';

/** A record row as a client writes it; its ciphertext is a stand-in text. */
export const recordRow = (birim: string, varlik: string, id: string, extra: object = {}) => ({
  birim,
  varlik,
  id,
  sifreli: `v1.${id}`,
  anahtar_surumu: 1,
  silindi: false,
  ...extra,
});

// A unit owned by `owner`, with the owner's own key delivered.
export async function createUnit(owner: Person, key: string): Promise<string> {
  const id = crypto.randomUUID();
  await owner.client.rest('birimler', {
    method: 'POST',
    body: JSON.stringify({ id, olusturan: owner.id }),
    tercih: minimal,
  });
  await owner.client.rest('uyelikler', {
    method: 'POST',
    body: JSON.stringify({
      birim: id,
      eposta: owner.email,
      kullanici: owner.id,
      rol: 'sahip',
      sarili_anahtar: await wrapUnitKey(key, owner.kimlik.acik),
      anahtar_surumu: 1,
      davet_eden: owner.id,
    }),
    tercih: minimal,
  });
  return id;
}

export async function invite(owner: Person, unit: string, email: string, rol: string): Promise<void> {
  await owner.client.rest('uyelikler', {
    method: 'POST',
    body: JSON.stringify({ birim: unit, eposta: email, rol, davet_eden: owner.id }),
    tercih: minimal,
  });
}

// Accepting an invitation is the invitee's own act: their account goes into the row.
export async function accept(p: Person, unit: string): Promise<void> {
  await p.client.rest(`uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(p.email)}`, {
    method: 'PATCH',
    body: JSON.stringify({ kullanici: p.id }),
    tercih: minimal,
  });
}

// The administrator's key delivery: every member with an account but no key gets one.
export async function deliverKeys(owner: Person, unit: string, key: string, version = 1): Promise<number> {
  const waiting = await owner.client.rest<{ kullanici: string; eposta: string }[]>(
    `uyelikler?select=*&birim=eq.${unit}&kullanici=not.is.null&sarili_anahtar=is.null`,
  );
  if (waiting.length === 0) return 0;
  const profiles = await owner.client.rest<{ kullanici: string; acik_anahtar: string }[]>(
    `profiller?select=kullanici,acik_anahtar&kullanici=in.(${waiting.map((m) => m.kullanici).join(',')})`,
  );
  let delivered = 0;
  for (const m of waiting) {
    const profile = profiles.find((p) => p.kullanici === m.kullanici);
    if (!profile) continue;
    await owner.client.rest(`uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(m.eposta)}`, {
      method: 'PATCH',
      body: JSON.stringify({ sarili_anahtar: await wrapUnitKey(key, profile.acik_anahtar), anahtar_surumu: version }),
      tercih: minimal,
    });
    delivered++;
  }
  return delivered;
}

export interface Row {
  birim: string;
  varlik: string;
  id: string;
  sifreli: string;
  anahtar_surumu: number;
  silindi: boolean;
  surum: number;
}
