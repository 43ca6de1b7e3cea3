import { useId } from 'react';
import type { Owner } from '../../engine';
import type { AdvisorFieldState, TurSecimi } from './useAdvisor';

const TURLER: { id: TurSecimi; label: string }[] = [
  { id: '', label: 'Kişisel + Ticari' },
  { id: 'individual', label: 'Kişisel' },
  { id: 'commercial', label: 'Ticari' },
];

/** Amount, owner, tax profile and spending day; the amount comes first so a jump can focus it. */
export function AdvisorFields({ f, owners }: { f: AdvisorFieldState; owners: Owner[] }) {
  const id = useId();
  return (
    <div className="vade-alanlari">
      <label className="vade-alan tutar-alani" htmlFor={`${id}-tutar`}>
        <span>Tutar</span>
        <input
          id={`${id}-tutar`}
          type="text"
          inputMode="decimal"
          autoComplete="off"
          placeholder="₺ ör. 50.000"
          value={f.tutar}
          aria-invalid={f.invalid || undefined}
          onChange={(e) => f.setTutar(e.target.value)}
        />
      </label>
      <label className="vade-alan" htmlFor={`${id}-profil`}>
        <span>Profil</span>
        <select id={`${id}-profil`} value={f.sahip} onChange={(e) => f.setSahip(e.target.value)}>
          <option value="">Tümü</option>
          {owners.map((o) => (
            <option key={o.id} value={o.id}>
              {o.name}
            </option>
          ))}
        </select>
      </label>
      <label className="vade-alan" htmlFor={`${id}-tur`}>
        <span>Tür</span>
        <select id={`${id}-tur`} value={f.tur} onChange={(e) => f.setTur(e.target.value as TurSecimi)}>
          {TURLER.map((t) => (
            <option key={t.id} value={t.id}>
              {t.label}
            </option>
          ))}
        </select>
      </label>
      <label className="vade-alan" htmlFor={`${id}-gun`}>
        <span>Harcama günü</span>
        <input id={`${id}-gun`} type="date" value={f.gun} onChange={(e) => f.setGun(e.target.value)} />
      </label>
    </div>
  );
}
