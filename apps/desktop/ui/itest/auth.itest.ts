import { describe, expect, it } from 'vitest';
import { createBackendClient } from '../sync/client';
import { config, lastMail, newClient, raw, refreshReuseSeconds, signIn, uniqueEmail } from './support/standin';

describe('sign-in against the stand-in', () => {
  it('signs a new address in with the mailed code, trimmed and lower-cased', async () => {
    const email = uniqueEmail('Kod');
    const client = newClient();
    await client.kodGonder(`  ${email.toUpperCase()} `);
    const mail = lastMail(email);
    expect(mail.code).toMatch(/^\d{6}$/);
    const login = await client.kodDogrula(email, `${mail.code.slice(0, 3)} ${mail.code.slice(3)}`);
    expect(login.kullanici.eposta).toBe(email.toLowerCase());
    expect(login.kullanici.id).toMatch(/^[0-9a-f-]{36}$/);
    expect(login.expires_at).toBeGreaterThan(Date.now() / 1000 + 3000);
    expect(await client.rest('profiller?select=*')).toEqual([]);
  });

  it('signs in with a pasted link; the first link is a signup link', async () => {
    const email = uniqueEmail('link');
    const client = newClient();
    await client.kodGonder(email);
    const mail = lastMail(email);
    expect(mail.type).toBe('signup');
    expect((await client.kodDogrula(email, `  ${mail.link}  `)).kullanici.eposta).toBe(email);

    const again = newClient();
    await again.kodGonder(email);
    expect(lastMail(email).type).toBe('magiclink');
    await again.kodDogrula(email, lastMail(email).link);
    expect(again.oturum?.kullanici.id).toBe(client.oturum?.kullanici.id);
  });

  it('refuses a wrong code, a used code and a code after too many wrong tries', async () => {
    const email = uniqueEmail('yanlis');
    const client = newClient();
    await client.kodGonder(email);
    const { code, link } = lastMail(email);
    const wrong = code === '000000' ? '111111' : '000000';
    await expect(client.kodDogrula(email, wrong)).rejects.toMatchObject({
      kod: 'otp_expired',
      message: 'Kod yanlış ya da süresi dolmuş.',
    });
    await client.kodDogrula(email, code);
    await expect(newClient().kodDogrula(email, code)).rejects.toMatchObject({ kod: 'otp_expired' });
    await expect(newClient().kodDogrula(email, link)).rejects.toMatchObject({ kod: 'otp_expired' });

    const guesser = newClient();
    await guesser.kodGonder(email);
    const fresh = lastMail(email).code;
    const other = fresh === '000000' ? '111111' : '000000';
    for (let i = 0; i < 5; i++) await expect(guesser.kodDogrula(email, other)).rejects.toThrow();
    await expect(guesser.kodDogrula(email, fresh)).rejects.toMatchObject({ kod: 'otp_expired' });
  });

  it('answers too many code requests with 429', async () => {
    const email = uniqueEmail('sik');
    const client = newClient();
    for (let i = 0; i < 5; i++) await client.kodGonder(email);
    await expect(client.kodGonder(email)).rejects.toMatchObject({
      durum: 429,
      message: 'Çok sık denendi; biraz bekleyip yeniden dene.',
    });
  });

  it('rotates refresh tokens, repeats the last answer at once, and ends the session on later reuse', async () => {
    const email = uniqueEmail('yenile');
    const first = await signIn(email);
    const original = first.oturum!;
    // A login that looks expired makes the client refresh before its request.
    const changes: unknown[] = [];
    const client = createBackendClient({ ...original, expires_at: 0 }, (o) => void changes.push(o), { config });
    expect(await client.rest('birimler?select=id')).toEqual([]);
    expect(client.oturum!.refresh_token).not.toBe(original.refresh_token);
    expect(changes).toHaveLength(1);

    // A device that lost the answer may present the same token again within the reuse
    // interval, as the hosted service allows: it gets the same next token.
    const retry = createBackendClient({ ...original, expires_at: 0 }, () => {}, { config });
    expect(await retry.rest('birimler?select=id')).toEqual([]);
    expect(retry.oturum!.refresh_token).toBe(client.oturum!.refresh_token);

    // Later, a second use may be a stolen token: the whole session ends.
    await new Promise((r) => setTimeout(r, refreshReuseSeconds * 1000 + 500));
    const replay = createBackendClient({ ...original, expires_at: 0 }, () => {}, { config });
    await expect(replay.rest('birimler')).rejects.toMatchObject({ kod: 'oturum_bitti' });
    expect(replay.oturum).toBeNull();
    const rotated = createBackendClient({ ...client.oturum!, expires_at: 0 }, () => {}, { config });
    await expect(rotated.rest('birimler')).rejects.toMatchObject({ kod: 'oturum_bitti' });
  });

  it('ends the session at sign-out', async () => {
    const client = await signIn(uniqueEmail('cikis'));
    const login = client.oturum!;
    await client.cikis();
    expect(client.oturum).toBeNull();
    const later = createBackendClient({ ...login, expires_at: 0 }, () => {}, { config });
    await expect(later.rest('birimler')).rejects.toMatchObject({ kod: 'oturum_bitti' });
  });

  it('refuses requests without the API key, bad tokens and unknown tables', async () => {
    expect((await raw('/rest/v1/birimler', { apikey: 'yanlis' })).status).toBe(401);
    expect((await raw('/rest/v1/kayitlar')).status).toBe(401);
    const forged = await raw('/rest/v1/kayitlar', { token: 'eyJhbGciOiJub25lIn0.eyJyb2xlIjoicG9zdGdyZXMifQ.' });
    expect(forged.status).toBe(401);
    const client = await signIn(uniqueEmail('tablo'));
    const unknown = await raw('/rest/v1/pg_authid', { token: client.oturum!.access_token });
    expect(unknown.status).toBe(404);
    const column = await raw('/rest/v1/kayitlar?select=id&sifre=eq.1', { token: client.oturum!.access_token });
    expect(column).toMatchObject({ status: 400, body: { code: '42703' } });
  });
});
