import { describe, expect, it } from 'vitest';
import { newUnitKey } from '../sync/keys';
import { headOnly, slowClients } from './support/attack';
import { config, createUnit, person, raw, tokenOf } from './support/standin';

describe('the stand-in under hostile clients', () => {
  it('answers a complete request while 64 slow connections dribble their heads', async () => {
    const ali = await person('yavas');
    const slow = await slowClients(64, '127.0.0.2', 200);
    try {
      // Let every slow connection get its head started.
      await new Promise((r) => setTimeout(r, 600));
      // A guard against hanging, not a speed goal: the load script measures latency.
      const answer = await Promise.race([
        ali.client.rest('kayitlar?select=id'),
        new Promise((_, reject) => setTimeout(() => reject(new Error('no answer while under attack')), 10_000)),
      ]);
      expect(answer).toEqual([]);
      expect(slow.closed()).toBe(0);
    } finally {
      slow.stop();
    }
  });

  it('refuses a large body from its head when the key or token is wrong, and caps the size', async () => {
    const big = 31 * 1024 * 1024;
    const post = (headers: string) =>
      headOnly(`POST /rest/v1/kayitlar HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n${headers}Content-Length: ${big}\r\n\r\n`);
    for (const headers of [
      'apikey: yanlis\r\n',
      `apikey: ${config.anahtar}\r\nAuthorization: Bearer bozuk.jeton.imza\r\n`,
    ]) {
      const r = await post(headers);
      expect(r.status, headers).toBe(401);
      expect(r.closed).toBe(true);
      expect(r.text).toContain('Access-Control-Allow-Origin: *');
    }
    const ali = await person('buyuk');
    const tooLarge = await post(`apikey: ${config.anahtar}\r\nAuthorization: Bearer ${tokenOf(ali)}\r\n`);
    expect(tooLarge.status).toBe(413);
    expect(tooLarge.text).toContain('Request body too large');

    // A client that sends its whole body anyway still gets the answer, not a reset.
    for (const [token, status] of [['bozuk', 401], [tokenOf(ali), 413]] as const) {
      const r = await fetch(`${config.url}/rest/v1/kayitlar`, {
        method: 'POST',
        headers: { apikey: config.anahtar, Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
        body: 'x'.repeat(5_000_000),
      });
      expect(r.status).toBe(status);
    }
  });

  it('answers a deeply nested sign-in body with 400', async () => {
    const deep = '['.repeat(30_000) + ']'.repeat(30_000);
    for (const body of [{ email: 'x' }, { type: 'email', email: 'a@b.co', token: '1', data: 'x' }]) {
      const text = JSON.stringify(body).replace('"x"', deep);
      const r = await fetch(`${config.url}/auth/v1/${'token' in body ? 'verify' : 'otp'}`, {
        method: 'POST',
        headers: { apikey: config.anahtar, 'Content-Type': 'application/json' },
        body: text,
      });
      expect(r.status).toBe(400);
    }
  });

  it('refuses a NUL inside a filter value instead of matching the text before it', async () => {
    const ali = await person('nul');
    const unit = await createUnit(ali, newUnitKey());
    await ali.client.upsert(
      'kayitlar',
      [{ birim: unit, varlik: 'sources', id: 's1', sifreli: 'v1.x', anahtar_surumu: 1, silindi: false }],
      'birim,varlik,id',
    );
    for (const filter of ['id=eq.s1%00x', 'id=in.(s1%00x)', 'varlik=eq.sources&id=neq.%00']) {
      const r = await raw(`/rest/v1/kayitlar?select=id&birim=eq.${unit}&${filter}`, { token: tokenOf(ali) });
      expect(r, filter).toMatchObject({ status: 400, body: { code: '22021' } });
    }
    expect(await ali.client.rest(`kayitlar?select=id&birim=eq.${unit}&id=eq.s1`)).toEqual([{ id: 's1' }]);
  });
});
