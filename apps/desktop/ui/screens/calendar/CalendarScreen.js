import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import './calendar.css';
import { useCallback, useDeferredValue, useEffect, useLayoutEffect, useMemo, useRef, useState, } from 'react';
import { useApp } from '../../app/state';
import { addDays, addMonths, calendarAgenda, calendarGrid, calendarUpcoming, dayWeekdayText, formatMoney, mondayOf, monthDefaultDay, monthOf, monthTitleText, monthsProjection, rangeTitleText, } from '../../engine';
import { Amount, Empty, Icon, Segmented } from '../kit';
import { DayList, Rows } from './DayList';
import { DayPopover } from './DayPopover';
import { Grid } from './Grid';
import { MonthPicker } from './MonthPicker';
const VIEWS = [
    { id: 'ay', label: 'Ay' },
    { id: 'iki', label: '2 Hafta' },
    { id: 'liste', label: 'Liste' },
];
const FILTERS = [
    { id: 'tumu', label: 'Tümü' },
    { id: 'odemeler', label: 'Ödemeler' },
    { id: 'kesimler', label: 'Kesimler' },
    { id: 'gecikenler', label: 'Gecikenler' },
    { id: 'odenenler', label: 'Ödenenler' },
];
const LIST_EMPTY = {
    tumu: 'Önümüzdeki 60 günde ödeme ya da kesim yok',
    odemeler: 'Önümüzdeki 60 günde ödeme yok',
    kesimler: 'Önümüzdeki 60 günde hesap kesimi yok',
    gecikenler: 'Geciken ödeme yok',
    odenenler: 'Önümüzdeki 60 günde ödenmiş kayıt yok',
};
const LEGEND = [
    ['exact', 'tutar belli'],
    ['estimated', 'yaklaşık tutar (~)'],
    ['missing', 'tutar eksik'],
    ['overdue', 'gecikti'],
    ['paid', 'ödendi'],
];
const atDay = (day, view) => ({
    view: view === 'liste' ? 'ay' : view,
    month: monthOf(day),
    start: mondayOf(day),
    chosen: day,
    popover: true,
});
export function CalendarScreen() {
    const { aktif, ctx, takvimGun, takvimdeAc } = useApp();
    const today = ctx.today;
    const [s, setS] = useState(() => takvimGun
        ? atDay(takvimGun, 'ay')
        : { view: 'ay', month: monthOf(today), start: mondayOf(today), chosen: null, popover: false });
    const [filter, setFilter] = useState('tumu');
    const [picker, setPicker] = useState(false);
    const panel = useRef(null);
    const title = useRef(null);
    // A request from another screen is taken once, then cleared.
    const [taken, setTaken] = useState(takvimGun);
    if (takvimGun !== taken) {
        setTaken(takvimGun);
        if (takvimGun)
            setS(atDay(takvimGun, s.view));
    }
    useEffect(() => {
        if (takvimGun)
            takvimdeAc(null);
    }, [takvimGun, takvimdeAc]);
    const projection = useMemo(() => monthsProjection(aktif.portfolio, ctx), [aktif, ctx]);
    const grid = useMemo(() => s.view === 'liste'
        ? null
        : calendarGrid(aktif, ctx, s.view === 'ay' ? { view: 'ay', month: s.month } : { view: 'iki', start: s.start }, filter, projection), [aktif, ctx, s.view, s.month, s.start, filter, projection]);
    const selected = s.chosen ?? (grid && s.view === 'ay' ? monthDefaultDay(grid, today) : null);
    const anchor = selected ??
        (s.view === 'iki' ? s.start : monthOf(today) === s.month ? today : `${s.month}-01`);
    // The agenda follows the grid by a frame: a month arrow paints the new month first.
    const laterAnchor = useDeferredValue(anchor);
    const laterFilter = useDeferredValue(filter);
    const agenda = useMemo(() => (s.view === 'liste' ? null : calendarAgenda(aktif, ctx, laterAnchor, laterFilter)), [aktif, ctx, s.view, laterAnchor, laterFilter]);
    const list = useMemo(() => (s.view === 'liste' ? calendarUpcoming(aktif, ctx, filter) : null), [aktif, ctx, s.view, filter]);
    const showMonth = (month) => {
        setPicker(false);
        setS((cur) => ({ ...cur, month, chosen: null, popover: false }));
    };
    const showRange = (start) => {
        const end = addDays(start, 13);
        setS((cur) => ({
            ...cur,
            start,
            chosen: today >= start && today <= end ? today : start,
            popover: false,
        }));
    };
    const setView = (view) => setS((cur) => {
        if (view === 'iki') {
            const inRange = today >= cur.start && today <= addDays(cur.start, 13);
            return { ...cur, view, chosen: inRange ? today : selected, popover: false };
        }
        if (view === 'ay' && selected)
            return { ...cur, view, month: monthOf(selected), chosen: selected, popover: false };
        return { ...cur, view, popover: false };
    });
    // The grid's handlers stay the same across renders so its cells redraw only when they change.
    const shownSelection = useRef(selected);
    useLayoutEffect(() => {
        shownSelection.current = selected;
    });
    const press = useCallback((date) => setS((cur) => date === shownSelection.current && cur.popover
        ? { ...cur, popover: false }
        : { ...cur, chosen: date, popover: true }), []);
    const move = useCallback((date) => setS((cur) => ({ ...cur, chosen: date })), []);
    const closePopover = useCallback((toCell) => {
        setS((cur) => ({ ...cur, popover: false }));
        const at = shownSelection.current;
        if (toCell && at)
            panel.current?.querySelector(`[data-date="${at}"]`)?.focus();
    }, []);
    const escape = useCallback(() => closePopover(true), [closePopover]);
    const closePicker = useCallback(() => {
        setPicker(false);
        title.current?.focus();
    }, []);
    const popCell = s.popover && grid ? grid.cells.find((c) => c.date === selected) : undefined;
    const normal = projection.heavy.positive_median;
    const thisWeek = mondayOf(today);
    return (_jsxs("div", { className: "ekran takvim-ekrani", children: [_jsx("header", { className: "ekran-baslik", children: _jsx("h1", { children: "Takvim" }) }), _jsxs("section", { ref: panel, className: "panel takvim-paneli", "aria-label": "Takvim", children: [_jsxs("div", { className: "takvim-cubugu", children: [s.view === 'ay' && (_jsxs("div", { className: "gezinme", children: [_jsx("button", { type: "button", className: "ikon-dugme geri-ok", "aria-label": "\u00D6nceki ay", onClick: () => showMonth(addMonths(s.month, -1)), children: _jsx(Icon, { name: "chevron" }) }), _jsxs("button", { ref: title, type: "button", className: "ay-basligi", "aria-expanded": picker, "aria-haspopup": "dialog", onClick: () => setPicker((v) => !v), children: [_jsx("span", { "aria-live": "polite", children: monthTitleText(s.month) }), _jsx(Icon, { name: "chevron", size: 16 })] }), _jsx("button", { type: "button", className: "ikon-dugme", "aria-label": "Sonraki ay", onClick: () => showMonth(addMonths(s.month, 1)), children: _jsx(Icon, { name: "chevron" }) }), s.month !== monthOf(today) && (_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => showMonth(monthOf(today)), children: "Bug\u00FCn" })), grid?.heavy && (_jsxs("span", { className: "yogun-ay", children: [_jsxs("span", { className: "etiket uyari", children: ['Yoğun ay · ', _jsx(Amount, { text: formatMoney(grid.heavy.total, { style: 'compact', estimated: grid.heavy.estimated_part > 0 }) })] }), normal != null && (_jsx("span", { className: "soluk", children: `Normal bir ay ${formatMoney(normal, { style: 'compact' })}` }))] })), picker && (_jsx(MonthPicker, { month: s.month, today: today, onChoose: showMonth, onClose: closePicker }))] })), s.view === 'iki' && (_jsxs("div", { className: "gezinme", children: [_jsx("button", { type: "button", className: "ikon-dugme geri-ok", "aria-label": "\u00D6nceki iki hafta", onClick: () => showRange(addDays(s.start, -14)), children: _jsx(Icon, { name: "chevron" }) }), _jsx("span", { className: "aralik-basligi", "aria-live": "polite", children: rangeTitleText(s.start) }), _jsx("button", { type: "button", className: "ikon-dugme", "aria-label": "Sonraki iki hafta", onClick: () => showRange(addDays(s.start, 14)), children: _jsx(Icon, { name: "chevron" }) }), s.start !== thisWeek && (_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => showRange(thisWeek), children: "Bug\u00FCn" }))] })), s.view === 'liste' && _jsx("h2", { className: "liste-basligi", children: "\u00D6n\u00FCm\u00FCzdeki 60 g\u00FCn" }), _jsx(Segmented, { label: "G\u00F6r\u00FCn\u00FCm", options: VIEWS, value: s.view, onChange: setView })] }), _jsx("div", { className: "suzgec", role: "group", "aria-label": "S\u00FCzge\u00E7", children: FILTERS.map((f) => (_jsx("button", { type: "button", className: "suzgec-cipi", "aria-pressed": filter === f.id, onClick: () => setFilter(f.id), children: f.label }, f.id))) }), grid && (_jsxs(_Fragment, { children: [_jsx(Grid, { grid: grid, twoWeeks: s.view === 'iki', selected: selected, today: today, onPress: press, onMove: move, onEscape: escape }), _jsxs("p", { className: "lejant", "aria-hidden": "true", children: [filter !== 'kesimler' &&
                                        LEGEND.map(([d, text]) => (_jsxs("span", { children: [_jsx("i", { className: `dnokta durum-${d}` }), text] }, d))), _jsxs("span", { children: [_jsx(Icon, { name: "kesim", size: 12 }), " hesap kesimi"] }), _jsxs("span", { children: [_jsx("i", { className: "dnokta tatil-noktasi" }), " resm\u00EE tatil"] })] })] })), popCell && (_jsx(DayPopover, { cell: popCell, filter: filter, placeKey: `${s.view}|${s.month}|${s.start}|${filter}`, onClose: closePopover })), agenda && (_jsxs("section", { className: "ajanda", "aria-label": "Ajanda", children: [_jsxs("header", { className: "ajanda-baslik", children: [_jsx("h2", { children: "Ajanda" }), _jsx("p", { className: "soluk", children: `${dayWeekdayText(laterAnchor)} itibarıyla 15 gün · başka güne tıklayınca oradan başlar` })] }), agenda.overdue.length === 0 && agenda.days.length === 0 ? (_jsx(Empty, { text: `${dayWeekdayText(laterAnchor)} itibarıyla 15 günde kayıt yok` })) : (_jsx(DayList, { list: agenda }))] })), list &&
                        (list.overdue.length === 0 && list.days.length === 0 ? (_jsx(Empty, { text: LIST_EMPTY[filter] })) : (_jsx(DayList, { list: list }))), s.view === 'ay' && grid && grid.undated.length > 0 && (_jsxs("section", { className: "tarihsiz", "aria-labelledby": "tarihsiz-baslik", children: [_jsx("h2", { id: "tarihsiz-baslik", children: "Tarihi belli olmayan" }), _jsx(Rows, { rows: grid.undated })] }))] })] }));
}
