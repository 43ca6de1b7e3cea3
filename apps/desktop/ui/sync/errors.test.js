import { describe, expect, it } from 'vitest';
import { SunucuHatasi, sunucuHatasi, sunucuMesaji } from './errors';
describe('sunucuMesaji', () => {
    it.each([
        [429, null, 'Çok sık denendi; biraz bekleyip yeniden dene.'],
        [429, { msg: 'Token has expired' }, 'Çok sık denendi; biraz bekleyip yeniden dene.'],
        [400, { message: 'Email Rate Limit exceeded' }, 'Çok sık denendi; biraz bekleyip yeniden dene.'],
        [403, { msg: 'Token has expired or is invalid' }, 'Kod yanlış ya da süresi dolmuş.'],
        [400, { error_description: 'Invalid OTP' }, 'Kod yanlış ya da süresi dolmuş.'],
        [400, { error: 'token is invalid' }, 'Kod yanlış ya da süresi dolmuş.'],
        [400, { msg: 'invalid token' }, 'invalid token'],
        [401, { message: 'JWT expired' }, 'Bu işlem için yetkin yok.'],
        [403, { message: 'permission denied' }, 'Bu işlem için yetkin yok.'],
        [0, null, 'Sunucuya ulaşılamadı; internet bağlantını kontrol et.'],
        [409, { message: 'duplicate key', msg: 'first wins' }, 'first wins'],
        [500, null, 'Sunucu hatası (500)'],
        [502, '<html>bad gateway</html>', 'Sunucu hatası (502)'],
        [400, { message: '' }, 'Sunucu hatası (400)'],
    ])('status %i with %j shows %s', (durum, govde, mesaj) => {
        expect(sunucuMesaji(durum, govde)).toBe(mesaj);
    });
    it('takes the body code, else the status, as the error code', () => {
        const withCode = sunucuHatasi(409, { code: '23505', message: 'duplicate key' });
        expect(withCode).toBeInstanceOf(SunucuHatasi);
        expect([withCode.name, withCode.durum, withCode.kod, withCode.message]).toEqual([
            'SunucuHatasi',
            409,
            '23505',
            'duplicate key',
        ]);
        expect(sunucuHatasi(500, null).kod).toBe('500');
        expect(sunucuHatasi(400, { code: 400, msg: 'x' }).kod).toBe('400');
    });
});
