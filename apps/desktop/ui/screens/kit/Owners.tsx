import { OWNER_PALETTE, initialOf, type Owner } from '../../engine';

/** The eight owner colours as a radio group; the wizard's add row uses it too. */
export function Swatches({ value, onChange }: { value: string; onChange(c: string): void }) {
  return (
    <div role="radiogroup" aria-label="Renk" className="renk-secici">
      {OWNER_PALETTE.map((c) => (
        <button
          key={c}
          type="button"
          role="radio"
          aria-checked={value === c}
          aria-label="Renk"
          title={c}
          style={{ background: c }}
          onClick={() => onChange(c)}
        />
      ))}
    </div>
  );
}

export function OwnerBadge({ owner }: { owner: Owner }) {
  return (
    <span
      className="profil-rozet"
      style={{ background: owner.color ?? 'var(--ink-3)' }}
      aria-hidden="true"
    >
      {initialOf(owner.name)}
    </span>
  );
}
