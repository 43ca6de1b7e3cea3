import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { property } from '../fuzz/property';
import { fromBase64url, toBase64url } from './base64url';
import { EnvelopeError, openEnvelope } from './envelope';
import { sunucuHatasi } from './errors';
import { generateIdentity, newUnitKey, unwrapUnitKey, wrapUnitKey } from './keys';
import { decryptRecord, encryptRecord } from './records';
const B64 = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
const envelopeLike = fc.oneof(fc.string(), fc.array(fc.string({ unit: fc.constantFrom(...B64.split('')), maxLength: 24 }), { maxLength: 5 }).map((p) => ['v1', ...p].join('.')));
// Web Crypto refuses a bad key, IV or tag with a DOMException; the envelope reader with its own type.
function expectRefusal(e) {
    if (!(e instanceof EnvelopeError) && !(e instanceof DOMException))
        throw e;
}
// Damage to a sealed text: cut short, one symbol changed, or a dot moved.
const damage = fc.tuple(fc.constantFrom('cut', 'flip', 'dot'), fc.nat(), fc.constantFrom(...B64.split('')));
function damaged(text, [kind, at, symbol]) {
    const i = at % text.length;
    if (kind === 'cut')
        return text.slice(0, i);
    if (kind === 'flip')
        return text.slice(0, i) + symbol + text.slice(i + 1);
    return text.replace('.', '') + (i % 2 ? '.' : '');
}
async function refusedOrSame(open, original) {
    try {
        expect(JSON.stringify(await open())).toBe(original);
    }
    catch (e) {
        expectRefusal(e);
    }
}
describe('envelopes', () => {
    property('open into the asked number of byte fields or raise EnvelopeError', 5000, fc.property(envelopeLike, fc.integer({ min: 1, max: 3 }), (text, fields) => {
        try {
            const parts = openEnvelope(text, fields);
            expect(parts).toHaveLength(fields);
            for (const p of parts)
                expect(toBase64url(fromBase64url(toBase64url(p)))).toBe(toBase64url(p));
        }
        catch (e) {
            if (!(e instanceof EnvelopeError))
                throw e;
        }
    }));
});
describe('decryption of damaged input', () => {
    const key = newUnitKey();
    property('a damaged record envelope is refused or opens to the same data', 300, fc.asyncProperty(fc.jsonValue({ maxDepth: 2 }), damage, async (data, hurt) => {
        const sealed = await encryptRecord(key, 'b', 'sources', 'k', data);
        await refusedOrSame(() => decryptRecord(key, 'b', 'sources', 'k', damaged(sealed, hurt)), JSON.stringify(data));
    }));
    property('a record opens only with its own key and place', 300, fc.asyncProperty(fc.jsonValue({ maxDepth: 1 }), fc.constantFrom('key', 'unit', 'id', 'envelope'), envelopeLike, async (data, change, other) => {
        const sealed = await encryptRecord(key, 'b', 'sources', 'k', data);
        const args = ['key', 'b', 'sources', 'k', sealed];
        args[0] = change === 'key' ? newUnitKey() : key;
        if (change === 'unit')
            args[1] = 'c';
        if (change === 'id')
            args[3] = 'k2';
        if (change === 'envelope')
            args[4] = other;
        await expect(decryptRecord(...args)).rejects.toSatisfy((e) => (expectRefusal(e), true));
    }));
    property('a damaged wrapped unit key is refused or opens to the same key', 100, fc.asyncProperty(damage, async (hurt) => {
        const [{ acik, ozel }, unitKey] = [await identity, newUnitKey()];
        const wrapped = await wrapUnitKey(unitKey, acik);
        await refusedOrSame(async () => JSON.parse(JSON.stringify(await unwrapUnitKey(damaged(wrapped, hurt), ozel))), JSON.stringify(unitKey));
    }));
    const identity = generateIdentity();
});
// Parsed answer bodies, with the members the error reader looks at.
const KEYS = ['msg', 'message', 'error_description', 'error', 'code', 'toString', 'valueOf', 'toJSON'];
const member = fc.dictionary(fc.constantFrom(...KEYS), fc.jsonValue({ maxDepth: 1 }), { maxKeys: 3 });
const answer = fc.oneof(fc.jsonValue(), fc.dictionary(fc.constantFrom(...KEYS), fc.oneof(fc.jsonValue({ maxDepth: 1 }), member)));
describe('server answers', () => {
    property('any status and body give an error with a message', 1000, fc.property(fc.integer({ min: -1, max: 999 }), answer, (status, body) => {
        const error = sunucuHatasi(status, body);
        expect(error.message.length).toBeGreaterThan(0);
        expect(typeof error.kod).toBe('string');
    }));
});
// Found by the property above: String() on these threw a TypeError.
describe('answers found by fuzzing', () => {
    it.each([
        ['{"message":{"toString":1}}', '400', '{"toString":1}'],
        ['{"code":{"valueOf":{},"toString":[]},"msg":"x"}', '{"valueOf":{},"toString":[]}', 'x'],
    ])('reads %s', (body, kod, message) => {
        expect(sunucuHatasi(400, JSON.parse(body))).toMatchObject({ kod, message });
    });
});
