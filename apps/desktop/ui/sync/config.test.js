import { expect, it } from 'vitest';
import { configFromEnv } from './config';
it('takes the build-time URL without a trailing slash and the key as given', () => {
    expect(configFromEnv({ VITE_BACKEND_URL: ' https://abc.example.co/ ', VITE_BACKEND_KEY: 'sb_publishable_x' })).toEqual({
        url: 'https://abc.example.co',
        anahtar: 'sb_publishable_x',
    });
    expect(configFromEnv({})).toEqual({ url: '', anahtar: '' });
});
