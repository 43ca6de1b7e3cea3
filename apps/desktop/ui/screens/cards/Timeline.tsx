/** Days to the statement and to the due date on one scale; thicker for the best card. */
export function Timeline({
  cut,
  days,
  scale,
  best,
  gradient,
}: {
  cut: number;
  days: number;
  scale: number;
  best?: boolean;
  gradient: string;
}) {
  const s = Math.max(scale, days, 1);
  const at = (n: number) => `${(n / s) * 100}%`;
  return (
    <span
      className={`vade-cizgisi${best ? ' en-iyi' : ''}`}
      role="img"
      aria-label={`Kesime ${cut} gün, son ödemeye ${days} gün`}
    >
      <span className="bekleme" style={{ width: at(cut), background: gradient }} />
      <span className="erteleme" style={{ left: at(cut), width: at(days - cut), background: gradient }} />
      <span className="vade-imi" style={{ left: at(days) }} />
    </span>
  );
}
