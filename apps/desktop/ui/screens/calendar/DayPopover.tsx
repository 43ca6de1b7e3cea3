import { useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import { dayWeekdayText, type CalendarCell, type CalendarFilter } from '../../engine';
import { CutRows, DaySection, holidayLine } from './DayList';

const GAP = 8;
const FIRST_HEIGHT = 220;

interface Place {
  left: number;
  top: number;
  width: number;
}

/** Beside the cell, to its left when the right side would leave the panel; kept inside it. */
export function placePopover(
  cell: { left: number; right: number; top: number },
  panel: { width: number; height: number },
  height: number,
): Place {
  const width = Math.min(430, panel.width - 24);
  let left = cell.right + GAP;
  if (left + width > panel.width - GAP) left = cell.left - width - GAP;
  left = Math.max(GAP, Math.min(left, panel.width - width - GAP));
  const top = Math.max(GAP, Math.min(cell.top, panel.height - height - GAP));
  return { left, top, width };
}

export function DayPopover({
  cell,
  filter,
  placeKey,
  onClose,
  takeFocus = false,
}: {
  cell: CalendarCell;
  filter: CalendarFilter;
  /** Changes whenever the popover must be placed again. */
  placeKey: string;
  onClose(toCell: boolean): void;
  takeFocus?: boolean;
}) {
  const box = useRef<HTMLElement>(null);
  const titleId = useId();
  const [place, setPlace] = useState<Place | null>(null);

  useLayoutEffect(() => {
    // The panel is the popover's positioned parent; its ref is not yet set on the first mount.
    const p = box.current?.offsetParent as HTMLElement | null;
    const target = p?.querySelector<HTMLElement>(`[data-date="${cell.date}"]`);
    if (!p || !target) return;
    const pr = p.getBoundingClientRect();
    const cr = target.getBoundingClientRect();
    const rel = { left: cr.left - pr.left, right: cr.right - pr.left, top: cr.top - pr.top };
    const size = { width: pr.width, height: pr.height };
    const first = placePopover(rel, size, FIRST_HEIGHT);
    // Placed once at the first guess to be measured, then again at its drawn height.
    if (box.current) {
      box.current.style.width = `${first.width}px`;
      setPlace(placePopover(rel, size, box.current.offsetHeight || FIRST_HEIGHT));
    }
  }, [cell.date, placeKey]);

  // A day near the window's foot: the whole popover is brought into view once placed.
  useEffect(() => {
    if (place) box.current?.scrollIntoView?.({ block: 'nearest' });
  }, [place]);

  // Opened from another screen, nothing on this one holds the focus: the popover takes it, so
  // Escape reaches it.
  const focused = useRef(false);
  useEffect(() => {
    if (!place || !takeFocus || focused.current) return;
    focused.current = true;
    box.current?.focus({ preventScroll: true });
  }, [place, takeFocus]);

  useEffect(() => {
    const down = (e: MouseEvent) => {
      const t = e.target as Element | null;
      if (!t || box.current?.contains(t) || t.closest('[data-date]')) return;
      onClose(false);
    };
    document.addEventListener('mousedown', down);
    return () => document.removeEventListener('mousedown', down);
  }, [onClose]);

  const title = dayWeekdayText(cell.date);
  const group = cell.group;
  return (
    <section
      ref={box}
      role="dialog"
      aria-labelledby={titleId}
      tabIndex={-1}
      className="gun-kutusu"
      style={place ? { left: place.left, top: place.top, width: place.width } : { visibility: 'hidden' }}
      onKeyDown={(e) => {
        if (e.key === 'Escape') {
          e.stopPropagation();
          onClose(true);
        }
      }}
    >
      <span id={titleId} className="gizli-etiket">{`${title} ayrıntısı`}</span>
      <button type="button" className="modal-kapat gun-kutusu-kapat" aria-label="Kapat" onClick={() => onClose(true)}>
        ×
      </button>
      {group ? (
        <DaySection group={group} level={2} />
      ) : (
        <header className="gun-basligi">
          <h2>{title}</h2>
          {cell.cuts.length === 0 && (
            <p className="soluk">{filter === 'kesimler' ? 'Bu gün hesap kesimi yok' : 'Bu gün ödeme yok'}</p>
          )}
        </header>
      )}
      {cell.holiday && <p className="tatil-satiri">{holidayLine(cell.holiday)}</p>}
      {cell.cuts.length > 0 && (
        <section className="gun-bolumu" aria-label="Hesap kesimleri">
          <h3>Hesap kesimi</h3>
          <CutRows cuts={cell.cuts} />
        </section>
      )}
    </section>
  );
}
