import { describe, expect, it } from 'vitest';
import { ROL_ETIKETI, canWrite, permissionsOf } from './roles';
describe('roles', () => {
    it.each([
        ['sahip', 'sources', true],
        ['duzenleyici', 'labels', true],
        ['muhasebeci', 'payments', true],
        ['muhasebeci', 'sources', false],
        ['goruntuleyici', 'payments', false],
        ['bilinmeyen', 'payments', false],
    ])('%s writing %s: %s', (rol, varlik, ok) => {
        expect(canWrite(rol, varlik)).toBe(ok);
    });
    it.each([
        [null, { duzenle: true, ode: true, rol: null }],
        ['sahip', { duzenle: true, ode: true, rol: 'sahip' }],
        ['duzenleyici', { duzenle: true, ode: true, rol: 'duzenleyici' }],
        ['muhasebeci', { duzenle: false, ode: true, rol: 'muhasebeci' }],
        ['goruntuleyici', { duzenle: false, ode: false, rol: 'goruntuleyici' }],
    ])('permissions of %s', (rol, yetki) => {
        expect(permissionsOf(rol)).toEqual(yetki);
    });
    it('labels every role', () => {
        expect(ROL_ETIKETI).toEqual({
            sahip: 'Yönetici',
            duzenleyici: 'Düzenleyici',
            muhasebeci: 'Muhasebeci',
            goruntuleyici: 'Görüntüleyici',
        });
    });
});
