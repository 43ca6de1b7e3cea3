// The hosted backend this build talks to, fixed at build time (empty when sharing is not
// configured for the build).
export interface BackendConfig {
  url: string;
  anahtar: string;
}

export interface BuildEnv {
  VITE_BACKEND_URL?: string;
  VITE_BACKEND_KEY?: string;
}

export function configFromEnv(env: BuildEnv): BackendConfig {
  return {
    url: (env.VITE_BACKEND_URL ?? '').trim().replace(/\/+$/, ''),
    anahtar: (env.VITE_BACKEND_KEY ?? '').trim(),
  };
}

export const backendConfig: BackendConfig = configFromEnv((import.meta as { env?: BuildEnv }).env ?? {});

export const backendConfigured = backendConfig.url !== '' && backendConfig.anahtar !== '';
