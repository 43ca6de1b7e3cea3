import { useId } from 'react';

const RING_COLOURS: readonly [number, string, string][] = [
  [1, '#ff9a8a', '#ff5c5c'],
  [0.8, '#ffc46b', '#ff9640'],
  [0.5, '#fff07a', '#ffd23f'],
  [0, '#8ef0a8', '#4ade80'],
];

/** Limit use as a ring; `used` is 0..1 and above 1 when over the limit. */
export function UsageRing({
  used,
  size = 104,
  onClick,
  buttonLabel,
}: {
  used: number;
  size?: number;
  onClick?: () => void;
  /** The button's name when the ring opens something. */
  buttonLabel?: string;
}) {
  const id = useId();
  const stroke = Math.round(size * 0.105);
  const r = (size - stroke) / 2;
  const circumference = 2 * Math.PI * r;
  const shown = Math.min(1, Math.max(0, used));
  const [, from, to] = RING_COLOURS.find(([min]) => used >= min) ?? RING_COLOURS[3];
  const percent = Math.round(used * 100);
  const ring = (
    <span
      className="kullanim-halkasi"
      role="img"
      aria-label={`Limitin yüzde ${percent} kadarı dolu`}
      style={{ width: size, height: size }}
    >
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true">
        <defs>
          <linearGradient id={id} x1="0" y1="0" x2="1" y2="1">
            <stop offset="0" stopColor={from} />
            <stop offset="1" stopColor={to} />
          </linearGradient>
        </defs>
        <circle
          cx={size / 2}
          cy={size / 2}
          r={r}
          fill="none"
          stroke="var(--line-strong)"
          strokeWidth={stroke}
        />
        {shown > 0 && (
          <circle
            cx={size / 2}
            cy={size / 2}
            r={r}
            fill="none"
            stroke={`url(#${id})`}
            strokeWidth={stroke}
            strokeLinecap="round"
            strokeDasharray={`${circumference * shown} ${circumference}`}
            transform={`rotate(-90 ${size / 2} ${size / 2})`}
          />
        )}
      </svg>
      <span className="halka-ic" aria-hidden="true">
        <b>{`%${percent}`}</b>
        <small>dolu</small>
      </span>
    </span>
  );
  return onClick ? (
    <button type="button" className="halka-dugmesi" aria-label={buttonLabel} onClick={onClick}>
      {ring}
    </button>
  ) : (
    ring
  );
}

/** A thin bar of limit use; a sliver is drawn for an empty one, the value stays the real one. */
export function UsageMeter({ used, label }: { used: number; label: string }) {
  const real = Math.min(1, Math.max(0, used));
  const drawn = Math.max(0.02, real);
  return (
    <div
      className="kullanim-cubugu"
      role="meter"
      aria-label={label}
      aria-valuemin={0}
      aria-valuemax={100}
      aria-valuenow={Math.round(real * 100)}
    >
      <span style={{ width: `${drawn * 100}%` }} />
    </div>
  );
}
