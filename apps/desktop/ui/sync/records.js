import { fromBase64url } from './base64url';
import { openEnvelope, sealEnvelope } from './envelope';
import { randomBytes, wipe } from './keys';
// A synchronisation encrypts thousands of records under one key: import it once. The
// imported key is not extractable; the cache holds the last few keys only.
const imported = new Map();
const IMPORTED_MAX = 8;
function unitKey(anahtar) {
    let key = imported.get(anahtar);
    if (!key) {
        const raw = fromBase64url(anahtar);
        key = crypto.subtle
            .importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt'])
            .finally(() => wipe(raw));
        if (imported.size >= IMPORTED_MAX)
            imported.delete(imported.keys().next().value);
        imported.set(anahtar, key);
    }
    return key;
}
// Binds a ciphertext to its place: moved to another unit, entity or id it no longer opens.
function place(birim, varlik, id) {
    return new TextEncoder().encode(`${birim}|${varlik}|${id}`);
}
export async function encryptRecord(anahtar, birim, varlik, id, data) {
    const iv = randomBytes(12);
    const plain = new TextEncoder().encode(JSON.stringify(data));
    const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv, additionalData: place(birim, varlik, id) }, await unitKey(anahtar), plain);
    return sealEnvelope([iv, new Uint8Array(sealed)]);
}
export async function decryptRecord(anahtar, birim, varlik, id, zarf) {
    const [iv, sealed] = openEnvelope(zarf, 2);
    const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv, additionalData: place(birim, varlik, id) }, await unitKey(anahtar), sealed);
    const text = new TextDecoder('utf-8', { fatal: true }).decode(plain);
    wipe(plain);
    return JSON.parse(text);
}
