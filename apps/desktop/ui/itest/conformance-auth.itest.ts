// The stand-in's auth service as the protocols' general-purpose client sees it: every answer
// here is the one the hosted service's documentation gives.
import { AuthApiError } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { generalClient, signedIn } from './support/general';
import { config, lastMail, raw, refreshReuseSeconds, uniqueEmail } from './support/standin';

describe('auth through the general client', () => {
  it('signs in with a one-time code and gives a whole session', async () => {
    const sb = generalClient();
    const email = uniqueEmail('genel');
    expect(await sb.auth.signInWithOtp({ email })).toMatchObject({ error: null });
    const { data, error } = await sb.auth.verifyOtp({ email, token: lastMail(email).code, type: 'email' });
    expect(error).toBeNull();
    expect(data.session).toMatchObject({ token_type: 'bearer', expires_in: 3600, user: { email } });
    expect(data.session!.expires_at).toBeGreaterThan(Date.now() / 1000);
    expect(data.user).toMatchObject({ aud: 'authenticated', role: 'authenticated', email, is_anonymous: false });
    expect(data.user!.email_confirmed_at).toBeTruthy();
    expect((await sb.auth.getSession()).data.session?.access_token).toBe(data.session!.access_token);
  });

  it('gives error codes the product maps, in both error formats', async () => {
    const sb = generalClient();
    const email = uniqueEmail('hata');
    await sb.auth.signInWithOtp({ email });
    const wrong = lastMail(email).code === '000000' ? '111111' : '000000';
    const { error } = await sb.auth.verifyOtp({ email, token: wrong, type: 'email' });
    expect(error).toBeInstanceOf(AuthApiError);
    expect(error).toMatchObject({ status: 403, code: 'otp_expired', message: 'Token has expired or is invalid' });

    // A client that names no API version gets the older body, with the code in `error_code`.
    const legacy = await fetch(`${config.url}/auth/v1/verify`, {
      method: 'POST',
      headers: { apikey: config.anahtar, 'Content-Type': 'application/json' },
      body: JSON.stringify({ email, token: wrong, type: 'email' }),
    });
    expect(legacy.headers.get('x-supabase-api-version')).toBe('2024-01-01');
    expect(await legacy.json()).toEqual({ code: 403, error_code: 'otp_expired', msg: 'Token has expired or is invalid' });

    for (let i = 0; i < 5; i++) await sb.auth.signInWithOtp({ email });
    expect((await sb.auth.signInWithOtp({ email })).error).toMatchObject({
      status: 429,
      code: 'over_email_send_rate_limit',
    });
  });

  it('refreshes, allows the parent token again within the reuse interval, then ends the session', async () => {
    const { sb } = await signedIn('yenileme');
    const first = (await sb.auth.getSession()).data.session!;
    const next = await sb.auth.refreshSession({ refresh_token: first.refresh_token });
    expect(next.error).toBeNull();
    expect(next.data.session!.refresh_token).not.toBe(first.refresh_token);

    const again = await generalClient().auth.refreshSession({ refresh_token: first.refresh_token });
    expect(again.error).toBeNull();
    expect(again.data.session!.refresh_token).toBe(next.data.session!.refresh_token);

    await new Promise((r) => setTimeout(r, refreshReuseSeconds * 1000 + 500));
    const late = await generalClient().auth.refreshSession({ refresh_token: first.refresh_token });
    expect(late.error).toMatchObject({ status: 400, code: 'refresh_token_already_used' });
    const current = await generalClient().auth.refreshSession({ refresh_token: next.data.session!.refresh_token });
    expect(current.error).toMatchObject({ status: 400, code: 'refresh_token_not_found' });
  });

  it('restores a stored login, reads and updates the user, and signs out', async () => {
    const { sb, email, id } = await signedIn('kullanici');
    const stored = (await sb.auth.getSession()).data.session!;
    const other = generalClient();
    const restored = await other.auth.setSession({
      access_token: stored.access_token,
      refresh_token: stored.refresh_token,
    });
    expect(restored.error).toBeNull();
    expect(restored.data.user).toMatchObject({ id, email });
    expect((await other.auth.getUser()).data.user).toMatchObject({ id, email, app_metadata: { provider: 'email' } });

    const named = await other.auth.updateUser({ data: { ad: 'Ayşe' } });
    expect(named.error).toBeNull();
    expect(named.data.user!.user_metadata).toEqual({ ad: 'Ayşe' });
    // Changing the address is not offered by the stand-in: refused, never a silent 200.
    expect((await other.auth.updateUser({ email: uniqueEmail('yeni') })).error).toMatchObject({
      status: 422,
      code: 'validation_failed',
    });

    expect((await sb.auth.signOut()).error).toBeNull();
    expect((await sb.auth.getSession()).data.session).toBeNull();
    const gone = await generalClient().auth.getUser(stored.access_token);
    expect(gone.error?.name).toBe('AuthSessionMissingError');
    expect((await generalClient().auth.refreshSession({ refresh_token: stored.refresh_token })).error).toMatchObject({
      code: 'refresh_token_not_found',
    });
    const noToken = await raw('/auth/v1/user');
    expect(noToken).toMatchObject({ status: 401, body: { code: 401, error_code: 'no_authorization' } });
  });
});
