import { fromBase64url, toBase64url } from './base64url';
import { openEnvelope, sealEnvelope } from './envelope';
const ECDH = { name: 'ECDH', namedCurve: 'P-256' };
// Fixed forever: every wrapped unit key on the server was derived with it (22 bytes).
const WRAP_LABEL = new TextEncoder().encode('tessarin-birim-anahtar');
export function randomBytes(n) {
    return crypto.getRandomValues(new Uint8Array(n));
}
// Key material is overwritten as soon as it has been handed to Web Crypto or encoded.
export function wipe(...buffers) {
    for (const b of buffers)
        (b instanceof Uint8Array ? b : new Uint8Array(b)).fill(0);
}
export async function generateIdentity() {
    const pair = await crypto.subtle.generateKey(ECDH, true, ['deriveBits']);
    const [spki, pkcs8] = await Promise.all([
        crypto.subtle.exportKey('spki', pair.publicKey),
        crypto.subtle.exportKey('pkcs8', pair.privateKey),
    ]);
    const kimlik = { acik: toBase64url(new Uint8Array(spki)), ozel: toBase64url(new Uint8Array(pkcs8)) };
    wipe(pkcs8);
    return kimlik;
}
export function newUnitKey() {
    return toBase64url(randomBytes(32));
}
async function wrappingKey(privateKey, publicKey, ephemeralSpki) {
    const shared = await crypto.subtle.deriveBits({ name: 'ECDH', public: publicKey }, privateKey, 256);
    const base = await crypto.subtle.importKey('raw', shared, 'HKDF', false, ['deriveKey']);
    wipe(shared);
    return crypto.subtle.deriveKey({ name: 'HKDF', hash: 'SHA-256', salt: ephemeralSpki, info: WRAP_LABEL }, base, { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
}
// The unit key encrypted for the holder of `acik`, under a fresh ephemeral key pair.
export async function wrapUnitKey(anahtar, acik) {
    const recipient = await crypto.subtle.importKey('spki', fromBase64url(acik), ECDH, false, []);
    const ephemeral = await crypto.subtle.generateKey(ECDH, true, ['deriveBits']);
    const spki = new Uint8Array(await crypto.subtle.exportKey('spki', ephemeral.publicKey));
    const key = await wrappingKey(ephemeral.privateKey, recipient, spki);
    const iv = randomBytes(12);
    const raw = fromBase64url(anahtar);
    const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, raw);
    wipe(raw);
    return sealEnvelope([spki, iv, new Uint8Array(sealed)]);
}
export async function unwrapUnitKey(zarf, ozel) {
    const [spki, iv, sealed] = openEnvelope(zarf, 3);
    const pkcs8 = fromBase64url(ozel);
    const own = await crypto.subtle.importKey('pkcs8', pkcs8, ECDH, false, ['deriveBits']);
    wipe(pkcs8);
    const ephemeral = await crypto.subtle.importKey('spki', spki, ECDH, false, []);
    const key = await wrappingKey(own, ephemeral, spki);
    const raw = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, key, sealed);
    const anahtar = toBase64url(new Uint8Array(raw));
    wipe(raw);
    return anahtar;
}
