import { fromBase64url, toBase64url } from './base64url';
import { openEnvelope, sealEnvelope } from './envelope';
import { randomBytes, wipe } from './keys';
// No I, O, 0 or 1: nothing a reader could confuse.
export const RECOVERY_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
const ITERATIONS = 310000;
export function newRecoveryCode() {
    const symbols = Array.from(randomBytes(24), (b) => RECOVERY_ALPHABET[b % 32]).join('');
    return symbols.match(/.{4}/g).join('-');
}
// Case, hyphens and blanks do not matter when the code is typed back.
export function normalizeRecoveryCode(kod) {
    return kod.toUpperCase().replace(/[^A-Z0-9]/g, '');
}
async function codeKey(kod, salt) {
    const password = new TextEncoder().encode(normalizeRecoveryCode(kod));
    const base = await crypto.subtle.importKey('raw', password, 'PBKDF2', false, ['deriveKey']);
    wipe(password);
    return crypto.subtle.deriveKey({ name: 'PBKDF2', hash: 'SHA-256', salt, iterations: ITERATIONS }, base, { name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
}
export async function sealIdentity(ozel, kod) {
    const salt = randomBytes(16);
    const iv = randomBytes(12);
    const pkcs8 = fromBase64url(ozel);
    const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, await codeKey(kod, salt), pkcs8);
    wipe(pkcs8);
    return sealEnvelope([salt, iv, new Uint8Array(sealed)]);
}
// Throws on a wrong code or a damaged package.
export async function openIdentity(paket, kod) {
    const [salt, iv, sealed] = openEnvelope(paket, 3);
    const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, await codeKey(kod, salt), sealed);
    const ozel = toBase64url(new Uint8Array(plain));
    wipe(plain);
    return ozel;
}
