export function configFromEnv(env) {
    return {
        url: (env.VITE_BACKEND_URL ?? '').trim().replace(/\/+$/, ''),
        anahtar: (env.VITE_BACKEND_KEY ?? '').trim(),
    };
}
export const backendConfig = configFromEnv(import.meta.env ?? {});
export const backendConfigured = backendConfig.url !== '' && backendConfig.anahtar !== '';
