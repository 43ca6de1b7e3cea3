import { amountText, monthShortText, type TrendPoint } from '../../engine';

const shortMonth = (month: string) => monthShortText(`${month}-01`);

/** Total debt by month: solid up to this month, dashed after it. */
export function TrendChart({ points }: { points: TrendPoint[] }) {
  const n = points.length;
  const values = points.map((p) => p.amount);
  const hi = Math.max(1, ...values);
  const lo = 0.85 * Math.min(...values);
  const x = (i: number) => 10 + (i * 1180) / (n - 1);
  const y = (v: number) => 10 + 186 * (1 - (v - lo) / Math.max(1, hi - lo));
  const now = points.findIndex((p) => p.future) - 1;
  const current = now < 0 ? n - 1 : now;
  const line = (from: number, to: number) =>
    points
      .slice(from, to + 1)
      .map((p, k) => `${k === 0 ? 'M' : 'L'}${x(from + k).toFixed(1)} ${y(p.amount).toFixed(1)}`)
      .join(' ');
  const solid = line(0, current);
  const area = `${solid} L${x(current).toFixed(1)} 206 L${x(0).toFixed(1)} 206 Z`;
  const labelled = points.map((_, i) => i % 3 === 0 || i === n - 1);
  return (
    <figure className="gidisat-cizimi">
      <svg viewBox="0 0 1200 230" role="img" aria-label="Toplam borcun aylara göre seyri">
        <defs>
          <linearGradient id="gidisat-alan" x1="0" y1="0" x2="0" y2="1">
            <stop offset="0" stopColor="#3B82F6" stopOpacity="0.3" />
            <stop offset="1" stopColor="#3B82F6" stopOpacity="0" />
          </linearGradient>
        </defs>
        {[0.25, 0.5, 0.75].map((f) => (
          <line key={f} x1="0" x2="1200" y1={206 * f} y2={206 * f} className="kilavuz" />
        ))}
        <path d={area} fill="url(#gidisat-alan)" />
        <path d={solid} fill="none" stroke="#3B82F6" strokeWidth="3" strokeLinejoin="round" />
        {current < n - 1 && (
          <path
            d={line(current, n - 1)}
            fill="none"
            stroke="#3B82F6"
            strokeOpacity="0.5"
            strokeWidth="3"
            strokeDasharray="7 8"
           
          />
        )}
        <circle cx={x(current)} cy={y(points[current].amount)} r="6" fill="#3B82F6" className="bugun-noktasi" />
      </svg>
      <div className="ay-etiketleri" aria-hidden="true">
        {points.map((p, i) =>
          labelled[i] ? (
            <span
              key={p.month}
              style={{ left: `${(x(i) / 1200) * 100}%` }}
              className={i === 0 ? 'ilk' : i === n - 1 ? 'son' : undefined}
            >
              {shortMonth(p.month)}
            </span>
          ) : null,
        )}
      </div>
      <figcaption className="gizli-etiket">
        {points.map((p) => `${shortMonth(p.month)} ${p.month.slice(0, 4)}: ${amountText(p.amount, 'exact')}`).join('; ')}
      </figcaption>
    </figure>
  );
}

export const SLICE_COLOURS: Record<string, string> = {
  card: '#3B82F6',
  overdraft: '#38BDF8',
  loan: '#8B5CF6',
  installment: '#C084FC',
  cheque: '#F59E0B',
  personal: '#F472B6',
};

/** One arc per slice around a 168 px ring, the largest share in the middle. */
export function Donut({ slices }: { slices: { id: string; title: string; share: number }[] }) {
  const size = 168;
  const stroke = 22;
  const r = (size - stroke) / 2;
  const c = 2 * Math.PI * r;
  const sum = slices.reduce((s, x) => s + x.share, 0) || 1;
  const gap = slices.length > 1 ? 3 : 0;
  const starts = slices.map((_, i) =>
    slices.slice(0, i).reduce((t, x) => t + (x.share / sum) * c, 0),
  );
  const top = slices[0];
  return (
    <div className="halka-grafik" style={{ width: size, height: size }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true">
        <circle cx={size / 2} cy={size / 2} r={r} fill="none" stroke="var(--line)" strokeWidth={stroke} />
        {slices.map((s, i) => {
          const len = (s.share / sum) * c;
          return (
            <circle
              key={s.id}
              cx={size / 2}
              cy={size / 2}
              r={r}
              fill="none"
              stroke={SLICE_COLOURS[s.id] ?? SLICE_COLOURS.card}
              strokeWidth={stroke}
              strokeDasharray={`${Math.max(0, len - gap)} ${c}`}
              strokeDashoffset={-starts[i]}
              transform={`rotate(-90 ${size / 2} ${size / 2})`}
            />
          );
        })}
      </svg>
      {top && (
        <span className="halka-ortasi">
          <b>{`%${Math.round(top.share * 100)}`}</b>
          <small>{top.title}</small>
        </span>
      )}
    </div>
  );
}

/** The coming twelve months' least payments as bars; busy months amber. */
export function MonthBars({
  months,
  colour,
}: {
  months: { month: string; value: number; amount: string; heavy: boolean }[];
  colour: string;
}) {
  const slot = 640 / 12;
  const bar = Math.min(22, 0.45 * slot);
  const max = Math.max(1, ...months.map((m) => m.value));
  const top = (v: number) => Math.min(148 - (v / max) * 140, 144);
  const avg = months.reduce((s, m) => s + m.value, 0) / Math.max(1, months.length);
  return (
    <svg viewBox="0 0 640 170" className="ay-cubuklari" role="list" aria-label="Önümüzdeki 12 ayın en az ödemesi">
      {months.map((m, i) => {
        const label = `${shortMonth(m.month)}: ${m.amount}${m.heavy ? ', sıkışık ay' : ''}`;
        const cx = slot * i + slot / 2;
        const t = top(m.value);
        return (
          <g key={m.month} role="listitem" aria-label={label}>
            <title>{`${shortMonth(m.month)}: ${m.amount}`}</title>
            <path
              d={`M${cx - bar / 2} 148 V${t + 4} Q${cx - bar / 2} ${t} ${cx - bar / 2 + 4} ${t} H${cx + bar / 2 - 4} Q${cx + bar / 2} ${t} ${cx + bar / 2} ${t + 4} V148 Z`}
              fill={m.heavy ? '#F59E0B' : colour}
              fillOpacity={m.heavy ? 1 : 0.85}
            />
            {(i % 3 === 0 || i === months.length - 1) && (
              <text x={cx} y="167" textAnchor="middle" className="eksen-yazisi" aria-hidden="true">
                {shortMonth(m.month)}
              </text>
            )}
          </g>
        );
      })}
      <line x1="0" x2="640" y1={top(avg)} y2={top(avg)} className="ortalama-cizgisi" aria-hidden="true" />
    </svg>
  );
}

/** A small usage ring: amber from 80 %, empty without a usage. */
export function SmallRing({ usage }: { usage: number | null }) {
  const size = 58;
  const stroke = 8;
  const r = (size - stroke) / 2;
  const c = 2 * Math.PI * r;
  const colour = usage !== null && usage >= 0.8 ? '#F59E0B' : '#6474F2';
  return (
    <span className="kucuk-halka" style={{ width: size, height: size }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden="true">
        <circle cx={size / 2} cy={size / 2} r={r} fill="none" stroke="var(--line-strong)" strokeWidth={stroke} />
        {usage !== null && usage > 0 && (
          <circle
            cx={size / 2}
            cy={size / 2}
            r={r}
            fill="none"
            stroke={colour}
            strokeWidth={stroke}
            strokeLinecap="round"
            strokeDasharray={`${c * Math.min(1, usage)} ${c}`}
            transform={`rotate(-90 ${size / 2} ${size / 2})`}
          />
        )}
      </svg>
      <b>{usage === null ? '—' : `%${Math.round(usage * 100)}`}</b>
    </span>
  );
}
