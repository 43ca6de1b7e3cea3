// The write guard: a change to a shared profile that the user's role there does not allow is
// refused before it is applied or saved.
import { canonicalJson } from '../engine';
import { recordsByOwner } from './owners';
const limited = (rol) => rol === 'muhasebeci' || rol === 'goruntuleyici';
function byKey(groups, owner) {
    const out = new Map();
    for (const r of groups.get(owner) ?? [])
        out.set(`${r.entity}|${r.id}`, canonicalJson(r.data));
    return out;
}
export function writeGuard(once, sonra, ctx, rolOf) {
    const owners = once.portfolio.owners ?? [];
    if (!owners.some((o) => limited(rolOf(o.id))))
        return null;
    const fallback = owners.find((o) => !rolOf(o.id) || rolOf(o.id) === 'sahip')?.id ?? '';
    const before = recordsByOwner(once, ctx, fallback);
    const after = recordsByOwner(sonra, ctx, fallback);
    for (const o of owners) {
        const rol = rolOf(o.id);
        if (!limited(rol))
            continue;
        const name = o.name || 'Bu profil';
        const old = byKey(before, o.id);
        const now = byKey(after, o.id);
        for (const [key, text] of now) {
            if (old.get(key) === text)
                continue;
            if (rol === 'muhasebeci' && key.startsWith('payments|') && !old.has(key))
                continue;
            return rol === 'muhasebeci'
                ? `${name} profilinde rolün Muhasebeci: yalnız Ödendi işaretleyebilirsin, kayıt değiştiremezsin.`
                : `${name} profilinde rolün Görüntüleyici: değişiklik yapamazsın.`;
        }
        for (const key of old.keys()) {
            if (!now.has(key))
                return `${name} profilinde kayıt silme yetkin yok.`;
        }
    }
    return null;
}
