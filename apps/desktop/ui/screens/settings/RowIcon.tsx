import { Icon, type AnyIconName } from '../kit';

/** A settings row's icon: white on its own colour. */
export function RowIcon({ name, color }: { name: AnyIconName; color: string }) {
  return (
    <span className="ayar-simge" style={{ background: color }} aria-hidden="true">
      <Icon name={name} size={16} />
    </span>
  );
}
