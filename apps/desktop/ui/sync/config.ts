// The hosted backend this build talks to, fixed at build time (empty when sharing is not
// configured for the build).
export interface BackendConfig {
  url: string;
  anahtar: string;
}

interface BuildEnv {
  VITE_BACKEND_URL?: string;
  VITE_BACKEND_KEY?: string;
}

const env: BuildEnv = (import.meta as { env?: BuildEnv }).env ?? {};

export const backendConfig: BackendConfig = {
  url: (env.VITE_BACKEND_URL ?? '').trim().replace(/\/+$/, ''),
  anahtar: (env.VITE_BACKEND_KEY ?? '').trim(),
};

export const backendConfigured = backendConfig.url !== '' && backendConfig.anahtar !== '';
