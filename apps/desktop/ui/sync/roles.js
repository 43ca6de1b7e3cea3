export const ROLLER = ['sahip', 'duzenleyici', 'muhasebeci', 'goruntuleyici'];
export const ROL_ETIKETI = {
    sahip: 'Yönetici',
    duzenleyici: 'Düzenleyici',
    muhasebeci: 'Muhasebeci',
    goruntuleyici: 'Görüntüleyici',
};
export function canWrite(rol, varlik) {
    return rol === 'sahip' || rol === 'duzenleyici' || (rol === 'muhasebeci' && varlik === 'payments');
}
// No role means sharing is off or the unit's role is not known yet: everything is allowed.
export function permissionsOf(rol) {
    if (rol === null || rol === undefined || rol === 'sahip' || rol === 'duzenleyici') {
        return { duzenle: true, ode: true, rol: rol ?? null };
    }
    if (rol === 'muhasebeci')
        return { duzenle: false, ode: true, rol };
    return { duzenle: false, ode: false, rol };
}
