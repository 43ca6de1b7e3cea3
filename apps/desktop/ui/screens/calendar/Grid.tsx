import { memo, type CSSProperties, type KeyboardEvent } from 'react';
import {
  addDays,
  amountText,
  compactTotalText,
  monthShortText,
  recordGradient,
  type CalendarCell,
  type CalendarGrid,
} from '../../engine';
import { Icon, withoutMarker } from '../kit';

/** A cell is narrow: its estimate marker is the legend's "~". */
function CellAmount({ text }: { text: string }) {
  const shown = withoutMarker(text);
  return (
    <span className="tutar">
      {shown.text}
      {shown.estimated && <small className="yaklasik">~</small>}
    </span>
  );
}

const WEEKDAYS = ['Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt', 'Paz'];
const STEPS: Record<string, number> = { ArrowLeft: -1, ArrowRight: 1, ArrowUp: -7, ArrowDown: 7 };

const Cell = memo(function Cell({
  cell,
  limit,
  withMonth,
  selected,
  tabStop,
  onPress,
}: {
  cell: CalendarCell;
  limit: number;
  withMonth: boolean;
  selected: boolean;
  tabStop: boolean;
  onPress(date: string): void;
}) {
  const own = cell.group?.rows.filter((r) => !r.reflectedOn) ?? [];
  const shown = own.length > limit ? own.slice(0, limit - 1) : own;
  const total = cell.group?.total;
  const classes = [
    'hucre',
    cell.today && 'hucre-bugun',
    selected && 'hucre-secili',
    cell.weekend && 'hucre-haftasonu',
    cell.holiday && (cell.holiday.half_day ? 'hucre-yarim-tatil' : 'hucre-tatil'),
    cell.past && 'hucre-gecmis',
    cell.late && 'hucre-gecikmis',
    cell.shade != null && 'hucre-yuklu',
  ];
  const style = cell.shade != null ? ({ '--yuk': `${cell.shade}%` } as CSSProperties) : undefined;
  return (
    <button
      type="button"
      className={classes.filter(Boolean).join(' ')}
      data-date={cell.date}
      tabIndex={tabStop ? 0 : -1}
      aria-pressed={selected}
      aria-current={cell.today ? 'date' : undefined}
      aria-label={cell.name}
      style={style}
      onClick={() => onPress(cell.date)}
    >
      <span className="hucre-ust" aria-hidden="true">
        <span className="hucre-no">
          {cell.day}
          {withMonth && ` ${monthShortText(cell.date)}`}
        </span>
        <span className="durum-noktalari">
          {cell.group?.dots.slice(0, 3).map((d) => (
            <i key={d} className={`dnokta durum-${d}`} />
          ))}
        </span>
      </span>
      {cell.holiday && (
        <span className="tatil-etiketi" title={cell.holiday.name} aria-hidden="true">
          {cell.holiday.half_day ? 'Yarım gün' : cell.holiday.name}
        </span>
      )}
      {shown.length > 0 && (
        <span className="kalemler" aria-hidden="true">
          {shown.map((r) => (
            <span key={r.key} className={`kalem durum-${r.durum}`}>
              <i style={{ background: recordGradient(r.label, r.kind) ?? 'var(--ink-3)' }} />
              <span className="kalem-ad">{r.name}</span>
              {r.amount == null ? <span className="tutar">eksik</span> : <CellAmount text={amountText(r.amount, r.amountStatus)} />}
            </span>
          ))}
          {own.length > limit && <span className="kalem daha-fazla">{`+${own.length - limit + 1} ödeme`}</span>}
        </span>
      )}
      {total && total.total > 0 && (
        <span className={`hucre-toplam ${own.length > 1 ? 'vurgu' : ''}`} aria-hidden="true">
          <span>{'Toplam '}</span>
          <CellAmount text={compactTotalText(total)} />
        </span>
      )}
      {cell.cuts.length > 0 && (
        <span className="kesim-isareti" aria-hidden="true">
          <Icon name="kesim" size={12} />
          {cell.cuts.slice(0, 3).map((c) => (
            <i key={c.key} style={{ background: c.gradient }} />
          ))}
        </span>
      )}
      {cell.group && (
        <span className="seritler" aria-hidden="true">
          {cell.group.rows.slice(0, 4).map((r) => (
            <i key={r.key} style={{ background: recordGradient(r.label, r.kind) ?? 'var(--ink-3)' }} />
          ))}
        </span>
      )}
    </button>
  );
});

/** The month or two-week grid: one roving tab stop, arrows bounded by the shown days. */
export function Grid({
  grid,
  twoWeeks,
  selected,
  today,
  onPress,
  onMove,
  onEscape,
}: {
  grid: CalendarGrid;
  twoWeeks: boolean;
  selected: string | null;
  today: string;
  onPress(date: string): void;
  onMove(date: string): void;
  onEscape(): void;
}) {
  const shown = (d: string | null) => !!d && d >= grid.first && d <= grid.last;
  const stop = shown(selected) ? selected : shown(today) ? today : grid.first;

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === 'Escape') {
      onEscape();
      return;
    }
    const step = STEPS[e.key];
    const from = (e.target as HTMLElement).dataset.date;
    if (!step || !from) return;
    e.preventDefault();
    const to = addDays(from, step);
    if (!shown(to)) return;
    onMove(to);
    e.currentTarget.querySelector<HTMLElement>(`[data-date="${to}"]`)?.focus();
  };

  return (
    <div
      className={`takvim-izgara ${twoWeeks ? 'iki-hafta' : 'tam-ay'}`}
      role="group"
      aria-label="Ay görünümü; günler arasında ok tuşlarıyla gezilir"
      onKeyDown={onKeyDown}
    >
      {WEEKDAYS.map((w) => (
        <span key={w} className="hafta-gunu" aria-hidden="true">
          {w}
        </span>
      ))}
      {Array.from({ length: grid.lead }, (_, i) => (
        <span key={`bos${i}`} className="hucre bos-hucre" aria-hidden="true" />
      ))}
      {grid.cells.map((c, i) => (
        // Keyed by place so a new month reuses the cells' elements.
        <Cell
          key={i}
          cell={c}
          limit={twoWeeks ? 6 : 3}
          withMonth={twoWeeks && (i === 0 || c.day === 1)}
          selected={c.date === selected}
          tabStop={c.date === stop}
          onPress={onPress}
        />
      ))}
      {Array.from({ length: (7 - ((grid.lead + grid.cells.length) % 7)) % 7 }, (_, i) => (
        <span key={`son${i}`} className="hucre bos-hucre" aria-hidden="true" />
      ))}
    </div>
  );
}
