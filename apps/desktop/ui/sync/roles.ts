export type Rol = 'sahip' | 'duzenleyici' | 'muhasebeci' | 'goruntuleyici';

export const ROLLER: readonly Rol[] = ['sahip', 'duzenleyici', 'muhasebeci', 'goruntuleyici'];

export const ROL_ETIKETI: Record<Rol, string> = {
  sahip: 'Yönetici',
  duzenleyici: 'Düzenleyici',
  muhasebeci: 'Muhasebeci',
  goruntuleyici: 'Görüntüleyici',
};

export interface Yetki {
  duzenle: boolean;
  ode: boolean;
  rol: string | null;
}

export function canWrite(rol: string | null | undefined, varlik: string): boolean {
  return rol === 'sahip' || rol === 'duzenleyici' || (rol === 'muhasebeci' && varlik === 'payments');
}

// No role means sharing is off or the unit's role is not known yet: everything is allowed.
export function permissionsOf(rol: string | null | undefined): Yetki {
  if (rol === null || rol === undefined || rol === 'sahip' || rol === 'duzenleyici') {
    return { duzenle: true, ode: true, rol: rol ?? null };
  }
  if (rol === 'muhasebeci') return { duzenle: false, ode: true, rol };
  return { duzenle: false, ode: false, rol };
}
