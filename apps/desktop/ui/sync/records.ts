import { fromBase64url } from './base64url';
import { openEnvelope, sealEnvelope } from './envelope';
import { randomBytes, wipe } from './keys';

async function unitKey(anahtar: string): Promise<CryptoKey> {
  const raw = fromBase64url(anahtar);
  const key = await crypto.subtle.importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt']);
  wipe(raw);
  return key;
}

// Binds a ciphertext to its place: moved to another unit, entity or id it no longer opens.
function place(birim: string, varlik: string, id: string): Uint8Array<ArrayBuffer> {
  return new TextEncoder().encode(`${birim}|${varlik}|${id}`);
}

export async function encryptRecord(
  anahtar: string,
  birim: string,
  varlik: string,
  id: string,
  data: unknown,
): Promise<string> {
  const iv = randomBytes(12);
  const plain = new TextEncoder().encode(JSON.stringify(data));
  const sealed = await crypto.subtle.encrypt(
    { name: 'AES-GCM', iv, additionalData: place(birim, varlik, id) },
    await unitKey(anahtar),
    plain,
  );
  return sealEnvelope([iv, new Uint8Array(sealed)]);
}

export async function decryptRecord(
  anahtar: string,
  birim: string,
  varlik: string,
  id: string,
  zarf: string,
): Promise<unknown> {
  const [iv, sealed] = openEnvelope(zarf, 2);
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv, additionalData: place(birim, varlik, id) },
    await unitKey(anahtar),
    sealed,
  );
  const text = new TextDecoder('utf-8', { fatal: true }).decode(plain);
  wipe(plain);
  return JSON.parse(text);
}
