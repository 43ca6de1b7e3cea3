// The protocols' general-purpose client, set up against the stand-in.
import { createClient, type SupabaseClient } from '@supabase/supabase-js';
import { expect } from 'vitest';
import { config, lastMail, uniqueEmail } from './standin';

class NoSocket {
  constructor() {
    throw new Error('realtime is not part of the stand-in');
  }
}

export function generalClient(): SupabaseClient {
  return createClient(config.url, config.anahtar, {
    auth: { persistSession: false, autoRefreshToken: false, detectSessionInUrl: false },
    // Realtime is not used; Node 20 has no WebSocket for the client to find on its own.
    realtime: { transport: NoSocket as never },
  });
}

export async function signedIn(name: string): Promise<{ sb: SupabaseClient; email: string; id: string }> {
  const sb = generalClient();
  const email = uniqueEmail(name);
  expect((await sb.auth.signInWithOtp({ email, options: { shouldCreateUser: true } })).error).toBeNull();
  const { data, error } = await sb.auth.verifyOtp({ email, token: lastMail(email).code, type: 'email' });
  expect(error).toBeNull();
  return { sb, email, id: data.user!.id };
}

