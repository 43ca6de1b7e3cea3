import { fromBase64url } from './base64url';
import { EnvelopeError, openVersioned, sealEnvelope } from './envelope';
import { randomBytes, wipe } from './keys';

// A synchronisation encrypts thousands of records under one key: import it once. The
// imported key is not extractable; the cache holds the last few keys only.
const imported = new Map<string, Promise<CryptoKey>>();
const IMPORTED_MAX = 8;

function unitKey(anahtar: string): Promise<CryptoKey> {
  let key = imported.get(anahtar);
  if (!key) {
    const raw = fromBase64url(anahtar);
    key = crypto.subtle
      .importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt'])
      .finally(() => wipe(raw));
    if (imported.size >= IMPORTED_MAX) imported.delete(imported.keys().next().value!);
    imported.set(anahtar, key);
  }
  return key;
}

// Binds a ciphertext to its place: moved to another unit, entity or id it no longer opens.
// Version 2 also binds its marker, so it cannot be passed off as version 1.
function place(marker: string, birim: string, varlik: string, id: string): Uint8Array<ArrayBuffer> {
  const prefix = marker === 'v1' ? '' : `${marker}|`;
  return new TextEncoder().encode(`${prefix}${birim}|${varlik}|${id}`);
}

/** A record's data (null for a deletion) and its revision, which every write raises by one. */
export interface Acilan {
  data: unknown;
  revizyon: number;
}

/**
 * Version 2: the plaintext holds the data with the record's revision, so a server that writes
 * an older ciphertext back is seen to go back.
 */
export async function encryptRecord(
  anahtar: string,
  birim: string,
  varlik: string,
  id: string,
  data: unknown,
  revizyon = 1,
): Promise<string> {
  const iv = randomBytes(12);
  const plain = new TextEncoder().encode(JSON.stringify({ revizyon, data }));
  const sealed = await crypto.subtle.encrypt(
    { name: 'AES-GCM', iv, additionalData: place('v2', birim, varlik, id) },
    await unitKey(anahtar),
    plain,
  );
  wipe(plain);
  return sealEnvelope([iv, new Uint8Array(sealed)], 'v2');
}

/** Opens version 1 (revision 0) and version 2 envelopes. */
export async function openRecord(
  anahtar: string,
  birim: string,
  varlik: string,
  id: string,
  zarf: string,
): Promise<Acilan> {
  const {
    marker,
    parts: [iv, sealed],
  } = openVersioned(zarf, 2, ['v1', 'v2']);
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv, additionalData: place(marker, birim, varlik, id) },
    await unitKey(anahtar),
    sealed,
  );
  const text = new TextDecoder('utf-8', { fatal: true }).decode(plain);
  wipe(plain);
  const value: unknown = JSON.parse(text);
  if (marker === 'v1') return { data: value, revizyon: 0 };
  const v = value as Partial<Acilan> | null;
  if (!v || typeof v !== 'object' || !Number.isSafeInteger(v.revizyon) || !('data' in v))
    throw new EnvelopeError();
  return { data: v.data, revizyon: v.revizyon! };
}

export async function decryptRecord(
  anahtar: string,
  birim: string,
  varlik: string,
  id: string,
  zarf: string,
): Promise<unknown> {
  return (await openRecord(anahtar, birim, varlik, id, zarf)).data;
}
