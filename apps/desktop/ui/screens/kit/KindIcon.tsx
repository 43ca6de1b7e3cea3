import { initialOf, textColourOn, type Label } from '../../engine';
import { Icon, type AnyIconName } from './icons';
import { categoryLook, kindGradient, kindLook, labelBank } from './kinds';

/** A bank's square badge: its first letter on its colour, in ink or white as contrast asks. */
export function BankBadge({
  name,
  colour,
  size = 34,
}: {
  name: string;
  colour?: string;
  size?: number;
}) {
  const style = {
    width: size,
    height: size,
    borderRadius: size * 0.3,
    fontSize: size * 0.42,
    background: colour ?? 'var(--surface-2)',
    color: colour ? textColourOn(colour) : 'var(--ink)',
  };
  return (
    <span
      className={colour ? 'banka-rozeti' : 'banka-rozeti notr'}
      style={style}
      aria-hidden="true"
    >
      {initialOf(name)}
    </span>
  );
}

/** The rounded badge of a record in a list: bank, bill category or kind. */
export function KindIcon({
  kind,
  label,
  name,
  size = 34,
}: {
  kind: string;
  label?: Label | null;
  name?: string;
  size?: number;
}) {
  const bank = kind === 'card' ? labelBank(label) : null;
  if (bank) return <BankBadge name={bank.name} colour={bank.colour} size={size} />;
  let icon: AnyIconName = kindLook(kind).icon;
  let background = kindLook(kind).gradient;
  if (kind === 'recurring') {
    const c = categoryLook(label?.category, label?.name ?? name);
    icon = c.icon;
    background = kindGradient(c.from, c.to);
  }
  return (
    <span
      className="tur-simgesi"
      style={{ width: size, height: size, borderRadius: size * 0.3, background }}
      aria-hidden="true"
    >
      <Icon name={icon} size={Math.round(size * 0.5)} />
    </span>
  );
}
