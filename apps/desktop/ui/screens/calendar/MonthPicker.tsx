import { useEffect, useId, useRef, useState } from 'react';
import { MONTH_SHORT_NAMES, formatMonth, monthOf, parseMonth } from '../../engine';
import { Icon } from '../kit';

/** The small "Ay seç" dialog under the month title. */
export function MonthPicker({
  month,
  today,
  onChoose,
  onClose,
}: {
  month: string;
  today: string;
  onChoose(month: string): void;
  onClose(): void;
}) {
  const [year, setYear] = useState(parseMonth(month).year);
  const box = useRef<HTMLElement>(null);
  const titleId = useId();
  const current = monthOf(today);

  useEffect(() => {
    box.current?.querySelector<HTMLElement>('[aria-pressed="true"]')?.focus();
    const down = (e: MouseEvent) => {
      const t = e.target as Element | null;
      if (!t || box.current?.contains(t) || t.closest('.ay-basligi')) return;
      onClose();
    };
    document.addEventListener('mousedown', down);
    return () => document.removeEventListener('mousedown', down);
  }, [onClose]);

  return (
    <section
      ref={box}
      role="dialog"
      aria-labelledby={titleId}
      className="ay-secici"
      onKeyDown={(e) => {
        if (e.key === 'Escape') {
          e.stopPropagation();
          onClose();
        }
      }}
    >
      <span id={titleId} className="gizli-etiket">
        Ay seç
      </span>
      <div className="yil-satiri">
        <button type="button" className="ikon-dugme geri-ok" aria-label="Önceki yıl" onClick={() => setYear((y) => y - 1)}>
          <Icon name="chevron" size={16} />
        </button>
        <span className="yil" aria-live="polite">
          {year}
        </span>
        <button type="button" className="ikon-dugme" aria-label="Sonraki yıl" onClick={() => setYear((y) => y + 1)}>
          <Icon name="chevron" size={16} />
        </button>
      </div>
      <div className="ay-dugmeleri">
        {MONTH_SHORT_NAMES.map((name, i) => {
          const m = formatMonth(year, i + 1);
          return (
            <button
              key={name}
              type="button"
              className={m === current ? 'bu-ay' : undefined}
              aria-pressed={m === month}
              aria-current={m === current ? 'date' : undefined}
              onClick={() => onChoose(m)}
            >
              {name}
            </button>
          );
        })}
      </div>
      <button type="button" className="bag" onClick={() => onChoose(current)}>
        Bu aya dön
      </button>
    </section>
  );
}
