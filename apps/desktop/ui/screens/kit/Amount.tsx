import { ESTIMATE_MARKER } from '../../engine';

/** An amount text with its estimate marker drawn smaller. */
export function Amount({ text, className }: { text: string; className?: string }) {
  const at = text.indexOf(ESTIMATE_MARKER);
  if (at < 0) return <span className={className}>{text}</span>;
  return (
    <span className={className}>
      {text.slice(0, at)} <small className="yaklasik">(yaklaşık)</small>
      {text.slice(at + ESTIMATE_MARKER.length)}
    </span>
  );
}

/** The text without its estimate marker, and whether it had one. */
export function withoutMarker(text: string): { text: string; estimated: boolean } {
  const at = text.indexOf(ESTIMATE_MARKER);
  return at < 0
    ? { text, estimated: false }
    : { text: text.slice(0, at) + text.slice(at + ESTIMATE_MARKER.length), estimated: true };
}

/** A summary figure: the marker stripped, a separate small "yaklaşık" when it was estimated. */
export function SummaryAmount({ text, className }: { text: string; className?: string }) {
  const shown = withoutMarker(text);
  return (
    <span className={className}>
      <span title={text}>{shown.text}</span>
      {shown.estimated && <small className="yaklasik-etiket"> yaklaşık</small>}
    </span>
  );
}
