import { describe, expect, it } from 'vitest';
import { fromBase64url, toBase64url } from './base64url';
import { ENVELOPE_UNRECOGNISED } from './envelope';
import { generateIdentity, newUnitKey, unwrapUnitKey, wrapUnitKey } from './keys';
import { decryptRecord, encryptRecord, openRecord } from './records';
import { RECOVERY_ALPHABET, newRecoveryCode, openIdentity, sealIdentity } from './recovery';

// Stored on the server by earlier versions: these must keep opening.
const KNOWN = {
  ozel:
    'MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgAYohqIY_D5FrNLZ9mO7HO1xdIYCj2vv7EiUymxOOz7uhRANCAASOl17JCoq-gmo1tHhh6VXRb6Hrub3O9YIFw-PtWuzCjwbXE9XKdgGSmmBIiCw8rId5sYGYNPgnvBrg_iCZfwu4',
  unitKey: 'AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8',
  wrapped:
    'v1.MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEDA_Vdw5w8PcmAwAEp0LovYMINDu_e5HuAstO-TL7f8zxXsSTtcfE-gXnB4qlhHNFGDiRvsw5wRpo00f2znqJbw.pghZZ5aBLBCRjO6C.fXPePr2ZGd5WUjq1VDWqhlgt6FPEqL9IaenIpip5_EhL2TdhfraNFZfKBxqRxGAx',
  unit: '5f0c7a2e-1d3b-4c5a-9e8f-0a1b2c3d4e5f',
  recordV2:
    'v2.kehx0rM3zbKDgfeZ.A7eB74RDyuQJ3mdqDlanFA0YB1JjiBkYJ4-08YCxklGLM5dyiFdx5QvjZzwOQDUzxWiRlZAoln3YgR2JE2A-xdqHNCTWAWV8x2rfvMrb1ZSWnirPXZof_g',
  record: 'v1.XXveFlqk9QZCHLSZ.-Qd32v7FQi_up7GZ2-mqZs90ItZ_D_iY13TDpTni3TSeRSO27Y45a3MzsyrDHjPmLUjpd7NYyIUMpAtEThJOpNTC',
  data: { ad: 'Bonus', limit: 5000000, etiket: 'Çağrı' },
  code: 'ABCD-EFGH-JKLM-NPQR-STUV-WXYZ',
  paket:
    'v1.eZl-X9tPHbS2Sb6D7g-tCQ._TZRwf3xUqwsrvQi._2_r4oZbdwfT_heBcX8tKAf4ge7Cbd-69dsLeR-zSquCW9opDdEEx_jP4PGUc1kPzJXSFNGzd60O_fTvyX608OtPbwxalR-wfKjaaC91rAu-7n2s5UQQOlaMKb8cm7in3-SEjRmwvRyNGbdS47qGyltKIqwXuASqyt6ydx2PcvoFCYaDdsAmO61hsByV93wyopNlIcgFwrA3pA',
};

function flipLastSymbol(envelope: string): string {
  const last = envelope.at(-2) === 'A' ? 'B' : 'A';
  return envelope.slice(0, -2) + last + envelope.slice(-1);
}

describe('base64url', () => {
  it('encodes without padding in the URL alphabet and round-trips', () => {
    expect(toBase64url(new Uint8Array([0xfb, 0xff]))).toBe('-_8');
    expect(toBase64url(new TextEncoder().encode('Çağrı'))).toBe('w4dhxJ9yxLE');
    const bytes = Uint8Array.from({ length: 70000 }, (_, i) => (i * 7919) & 0xff);
    expect(fromBase64url(toBase64url(bytes))).toEqual(bytes);
    expect(() => fromBase64url('a+b/')).toThrow();
    expect(() => fromBase64url('abcde')).toThrow();
  });
});

describe('known answers', () => {
  it('opens the stored wrapped key, record and recovery package', async () => {
    expect(await unwrapUnitKey(KNOWN.wrapped, KNOWN.ozel)).toBe(KNOWN.unitKey);
    expect(await decryptRecord(KNOWN.unitKey, KNOWN.unit, 'sources', 'kart-1', KNOWN.record)).toEqual(KNOWN.data);
    expect(await openRecord(KNOWN.unitKey, KNOWN.unit, 'sources', 'kart-1', KNOWN.record)).toEqual({
      data: KNOWN.data,
      revizyon: 0,
    });
    expect(await openRecord(KNOWN.unitKey, KNOWN.unit, 'sources', 'kart-1', KNOWN.recordV2)).toEqual({
      data: KNOWN.data,
      revizyon: 7,
    });
    // Relabelled as version 1 it does not open: the marker is bound.
    await expect(
      decryptRecord(KNOWN.unitKey, KNOWN.unit, 'sources', 'kart-1', KNOWN.recordV2.replace(/^v2/, 'v1')),
    ).rejects.toThrow();
    expect(await openIdentity(KNOWN.paket, KNOWN.code)).toBe(KNOWN.ozel);
  });
});

describe('unit keys', () => {
  it('are 32 random bytes and unwrap only with the recipient key', async () => {
    const key = newUnitKey();
    expect(key).toMatch(/^[A-Za-z0-9_-]{43}$/);
    expect(fromBase64url(key)).toHaveLength(32);
    const [ali, veli] = await Promise.all([generateIdentity(), generateIdentity()]);
    const wrapped = await wrapUnitKey(key, ali.acik);
    expect(wrapped.split('.')).toHaveLength(4);
    expect(await unwrapUnitKey(wrapped, ali.ozel)).toBe(key);
    await expect(unwrapUnitKey(wrapped, veli.ozel)).rejects.toThrow();
    await expect(unwrapUnitKey(flipLastSymbol(wrapped), ali.ozel)).rejects.toThrow();
  });
});

describe('records', () => {
  const key = KNOWN.unitKey;
  it('round-trip and open only in their own unit, entity and id', async () => {
    const data = { id: 'k1', ad: 'Kart', tutar: 1234, notlar: ['ı', 'ş'] };
    const env = await encryptRecord(key, 'b1', 'sources', 'k1|x', data, 3);
    expect(await openRecord(key, 'b1', 'sources', 'k1|x', env)).toEqual({ data, revizyon: 3 });
    for (const [birim, varlik, id] of [
      ['b2', 'sources', 'k1|x'],
      ['b1', 'labels', 'k1|x'],
      ['b1', 'sources', 'k2|x'],
    ]) {
      await expect(decryptRecord(key, birim, varlik, id, env)).rejects.toThrow();
    }
    await expect(decryptRecord(key, 'b1', 'sources', 'k1|x', flipLastSymbol(env))).rejects.toThrow();
    await expect(decryptRecord(newUnitKey(), 'b1', 'sources', 'k1|x', env)).rejects.toThrow();
  });

  it.each([
    ['another version marker', (e: string) => e.replace(/^v\d/, 'v9')],
    ['one field too many', (e: string) => `${e}.AAAA`],
    ['one field too few', (e: string) => e.slice(0, e.lastIndexOf('.'))],
    ['a field that is not base64url', (e: string) => e.replace('.', '.!')],
  ])('refuses an envelope with %s', async (_name, damage) => {
    const env = await encryptRecord(key, 'b', 'sources', 'x', {});
    await expect(decryptRecord(key, 'b', 'sources', 'x', damage(env))).rejects.toThrow(ENVELOPE_UNRECOGNISED);
    const wrapped = damage(KNOWN.wrapped);
    await expect(unwrapUnitKey(wrapped, KNOWN.ozel)).rejects.toThrow(ENVELOPE_UNRECOGNISED);
  });
});

describe('recovery codes', () => {
  it('are six groups of four from the unambiguous alphabet', () => {
    for (let i = 0; i < 200; i++) {
      const code = newRecoveryCode();
      expect(code).toHaveLength(29);
      expect(code).toMatch(new RegExp(`^([${RECOVERY_ALPHABET}]{4}-){5}[${RECOVERY_ALPHABET}]{4}$`));
      expect(code).not.toMatch(/[IO01]/);
    }
  });

  it('open the package when typed loosely and refuse a changed symbol', async () => {
    const { ozel } = await generateIdentity();
    const code = newRecoveryCode();
    const paket = await sealIdentity(ozel, code);
    expect(paket.split('.')).toHaveLength(4);
    expect(await openIdentity(paket, ` ${code.toLowerCase().replace(/-/g, ' ')} `)).toBe(ozel);
    const other = code[0] === 'A' ? `B${code.slice(1)}` : `A${code.slice(1)}`;
    await expect(openIdentity(paket, other)).rejects.toThrow();
  });
});
