import './calendar.css';
import {
  useCallback,
  useDeferredValue,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
} from 'react';
import { useApp } from '../../app/state';
import {
  addDays,
  addMonths,
  calendarAgenda,
  calendarGrid,
  calendarUpcoming,
  dayWeekdayText,
  formatMoney,
  mondayOf,
  monthDefaultDay,
  monthOf,
  monthTitleText,
  monthsProjection,
  rangeTitleText,
  type CalendarFilter,
} from '../../engine';
import { Amount, Empty, Icon, Segmented, type Segment } from '../kit';
import { DayList, Rows } from './DayList';
import { DayPopover } from './DayPopover';
import { Grid } from './Grid';
import { MonthPicker } from './MonthPicker';

type View = 'ay' | 'iki' | 'liste';

const VIEWS: readonly Segment<View>[] = [
  { id: 'ay', label: 'Ay' },
  { id: 'iki', label: '2 Hafta' },
  { id: 'liste', label: 'Liste' },
];

const FILTERS: readonly { id: CalendarFilter; label: string }[] = [
  { id: 'tumu', label: 'Tümü' },
  { id: 'odemeler', label: 'Ödemeler' },
  { id: 'kesimler', label: 'Kesimler' },
  { id: 'gecikenler', label: 'Gecikenler' },
  { id: 'odenenler', label: 'Ödenenler' },
];

const LIST_EMPTY: Record<CalendarFilter, string> = {
  tumu: 'Önümüzdeki 60 günde ödeme ya da kesim yok',
  odemeler: 'Önümüzdeki 60 günde ödeme yok',
  kesimler: 'Önümüzdeki 60 günde hesap kesimi yok',
  gecikenler: 'Geciken ödeme yok',
  odenenler: 'Önümüzdeki 60 günde ödenmiş kayıt yok',
};

const LEGEND: readonly [string, string][] = [
  ['exact', 'tutar belli'],
  ['estimated', 'yaklaşık tutar (~)'],
  ['missing', 'tutar eksik'],
  ['overdue', 'gecikti'],
  ['paid', 'ödendi'],
];

interface Shown {
  view: View;
  month: string;
  start: string;
  /** The chosen day; none means the month's default day. */
  chosen: string | null;
  popover: boolean;
  /** The popover was opened from another screen: it takes the focus. */
  entered?: boolean;
}

const atDay = (day: string, view: View): Shown => ({
  view: view === 'liste' ? 'ay' : view,
  month: monthOf(day),
  start: mondayOf(day),
  chosen: day,
  popover: true,
  entered: true,
});

export function CalendarScreen() {
  const { aktif, ctx, takvimGun, takvimdeAc } = useApp();
  const today = ctx.today;
  const [s, setS] = useState<Shown>(() =>
    takvimGun
      ? atDay(takvimGun, 'ay')
      : { view: 'ay', month: monthOf(today), start: mondayOf(today), chosen: null, popover: false },
  );
  const [filter, setFilter] = useState<CalendarFilter>('tumu');
  const [picker, setPicker] = useState(false);
  const panel = useRef<HTMLElement>(null);
  const title = useRef<HTMLButtonElement>(null);

  // A request from another screen is taken once, then cleared.
  const [taken, setTaken] = useState(takvimGun);
  if (takvimGun !== taken) {
    setTaken(takvimGun);
    if (takvimGun) setS(atDay(takvimGun, s.view));
  }
  useEffect(() => {
    if (takvimGun) takvimdeAc(null);
  }, [takvimGun, takvimdeAc]);

  const projection = useMemo(() => monthsProjection(aktif.portfolio, ctx), [aktif, ctx]);
  const grid = useMemo(
    () =>
      s.view === 'liste'
        ? null
        : calendarGrid(
            aktif,
            ctx,
            s.view === 'ay' ? { view: 'ay', month: s.month } : { view: 'iki', start: s.start },
            filter,
            projection,
          ),
    [aktif, ctx, s.view, s.month, s.start, filter, projection],
  );
  const selected =
    s.chosen ?? (grid && s.view === 'ay' ? monthDefaultDay(grid, today) : null);
  const anchor =
    selected ??
    (s.view === 'iki' ? s.start : monthOf(today) === s.month ? today : `${s.month}-01`);
  // The agenda follows the grid by a frame: a month arrow paints the new month first.
  const laterAnchor = useDeferredValue(anchor);
  const laterFilter = useDeferredValue(filter);
  const agenda = useMemo(
    () => (s.view === 'liste' ? null : calendarAgenda(aktif, ctx, laterAnchor, laterFilter)),
    [aktif, ctx, s.view, laterAnchor, laterFilter],
  );
  const list = useMemo(
    () => (s.view === 'liste' ? calendarUpcoming(aktif, ctx, filter) : null),
    [aktif, ctx, s.view, filter],
  );

  const showMonth = (month: string) => {
    setPicker(false);
    setS((cur) => ({ ...cur, month, chosen: null, popover: false }));
  };
  const showRange = (start: string) => {
    const end = addDays(start, 13);
    setS((cur) => ({
      ...cur,
      start,
      chosen: today >= start && today <= end ? today : start,
      popover: false,
    }));
  };
  const setView = (view: View) =>
    setS((cur) => {
      if (view === 'iki') {
        const inRange = today >= cur.start && today <= addDays(cur.start, 13);
        return { ...cur, view, chosen: inRange ? today : selected, popover: false };
      }
      if (view === 'ay' && selected) return { ...cur, view, month: monthOf(selected), chosen: selected, popover: false };
      return { ...cur, view, popover: false };
    });
  // The grid's handlers stay the same across renders so its cells redraw only when they change.
  const shownSelection = useRef(selected);
  useLayoutEffect(() => {
    shownSelection.current = selected;
  });
  const press = useCallback(
    (date: string) =>
      setS((cur) =>
        date === shownSelection.current && cur.popover
          ? { ...cur, popover: false, entered: false }
          : { ...cur, chosen: date, popover: true, entered: false },
      ),
    [],
  );
  const move = useCallback((date: string) => setS((cur) => ({ ...cur, chosen: date })), []);
  const closePopover = useCallback((toCell: boolean) => {
    setS((cur) => ({ ...cur, popover: false, entered: false }));
    const at = shownSelection.current;
    if (toCell && at) panel.current?.querySelector<HTMLElement>(`[data-date="${at}"]`)?.focus();
  }, []);
  const escape = useCallback(() => closePopover(true), [closePopover]);
  const closePicker = useCallback(() => {
    setPicker(false);
    title.current?.focus();
  }, []);

  const popCell = s.popover && grid ? grid.cells.find((c) => c.date === selected) : undefined;
  const normal = projection.heavy.positive_median;
  const thisWeek = mondayOf(today);

  return (
    <div className="ekran takvim-ekrani">
      <header className="ekran-baslik">
        <h1>Takvim</h1>
      </header>
      <section ref={panel} className="panel takvim-paneli" aria-label="Takvim">
        <div className="takvim-cubugu">
          {s.view === 'ay' && (
            <div className="gezinme">
              <button type="button" className="ikon-dugme geri-ok" aria-label="Önceki ay" onClick={() => showMonth(addMonths(s.month, -1))}>
                <Icon name="chevron" />
              </button>
              <button
                ref={title}
                type="button"
                className="ay-basligi"
                aria-expanded={picker}
                aria-haspopup="dialog"
                onClick={() => setPicker((v) => !v)}
              >
                <span aria-live="polite">{monthTitleText(s.month)}</span>
                <Icon name="chevron" size={16} />
              </button>
              <button type="button" className="ikon-dugme" aria-label="Sonraki ay" onClick={() => showMonth(addMonths(s.month, 1))}>
                <Icon name="chevron" />
              </button>
              {s.month !== monthOf(today) && (
                <button type="button" className="dugme ikincil kucuk" onClick={() => showMonth(monthOf(today))}>
                  Bugün
                </button>
              )}
              {grid?.heavy && (
                <span className="yogun-ay">
                  <span className="etiket uyari">
                    {'Yoğun ay · '}
                    <Amount text={formatMoney(grid.heavy.total, { style: 'compact', estimated: grid.heavy.estimated_part > 0 })} />
                  </span>
                  {normal != null && (
                    <span className="soluk">{`Normal bir ay ${formatMoney(normal, { style: 'compact' })}`}</span>
                  )}
                </span>
              )}
              {picker && (
                <MonthPicker month={s.month} today={today} onChoose={showMonth} onClose={closePicker} />
              )}
            </div>
          )}
          {s.view === 'iki' && (
            <div className="gezinme">
              <button type="button" className="ikon-dugme geri-ok" aria-label="Önceki iki hafta" onClick={() => showRange(addDays(s.start, -14))}>
                <Icon name="chevron" />
              </button>
              <span className="aralik-basligi" aria-live="polite">
                {rangeTitleText(s.start)}
              </span>
              <button type="button" className="ikon-dugme" aria-label="Sonraki iki hafta" onClick={() => showRange(addDays(s.start, 14))}>
                <Icon name="chevron" />
              </button>
              {s.start !== thisWeek && (
                <button type="button" className="dugme ikincil kucuk" onClick={() => showRange(thisWeek)}>
                  Bugün
                </button>
              )}
            </div>
          )}
          {s.view === 'liste' && <h2 className="liste-basligi">Önümüzdeki 60 gün</h2>}
          <Segmented<View> label="Görünüm" options={VIEWS} value={s.view} onChange={setView} />
        </div>

        <div className="suzgec" role="group" aria-label="Süzgeç">
          {FILTERS.map((f) => (
            <button key={f.id} type="button" className="suzgec-cipi" aria-pressed={filter === f.id} onClick={() => setFilter(f.id)}>
              {f.label}
            </button>
          ))}
        </div>

        {grid && (
          <>
            <Grid
              grid={grid}
              twoWeeks={s.view === 'iki'}
              selected={selected}
              today={today}
              onPress={press}
              onMove={move}
              onEscape={escape}
            />
            <p className="lejant" aria-hidden="true">
              {filter !== 'kesimler' &&
                LEGEND.map(([d, text]) => (
                  <span key={d}>
                    <i className={`dnokta durum-${d}`} />
                    {text}
                  </span>
                ))}
              <span>
                <Icon name="kesim" size={12} /> hesap kesimi
              </span>
              <span>
                <i className="dnokta tatil-noktasi" /> resmî tatil
              </span>
            </p>
          </>
        )}

        {popCell && (
          <DayPopover
            cell={popCell}
            filter={filter}
            placeKey={`${s.view}|${s.month}|${s.start}|${filter}`}
            onClose={closePopover}
            takeFocus={s.entered}
          />
        )}

        {agenda && (
          <section className="ajanda" aria-label="Ajanda">
            <header className="ajanda-baslik">
              <h2>Ajanda</h2>
              <p className="soluk">{`${dayWeekdayText(laterAnchor)} itibarıyla 15 gün · başka güne tıklayınca oradan başlar`}</p>
            </header>
            {agenda.overdue.length === 0 && agenda.days.length === 0 ? (
              <Empty text={`${dayWeekdayText(laterAnchor)} itibarıyla 15 günde kayıt yok`} />
            ) : (
              <DayList list={agenda} />
            )}
          </section>
        )}

        {list &&
          (list.overdue.length === 0 && list.days.length === 0 ? (
            <Empty text={LIST_EMPTY[filter]} />
          ) : (
            <DayList list={list} />
          ))}

        {s.view === 'ay' && grid && grid.undated.length > 0 && (
          <section className="tarihsiz" aria-labelledby="tarihsiz-baslik">
            <h2 id="tarihsiz-baslik">Tarihi belli olmayan</h2>
            <Rows rows={grid.undated} />
          </section>
        )}
      </section>
    </div>
  );
}
