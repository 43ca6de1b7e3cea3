import './activity.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import {
  ALL_OWNERS,
  MONTH_NAMES,
  activityEvents,
  filterByOwner,
  shortDateText,
  weekdayShortText,
  type ActivityEvent,
  type ActivityType,
} from '../../engine';
import { Amount, Empty, Icon, Panel, Segmented, type AnyIconName } from '../kit';

type TurSecimi = ActivityType | 'tumu';

const TYPES: readonly { id: TurSecimi; label: string }[] = [
  { id: 'tumu', label: 'Tümü' },
  { id: 'odeme', label: 'Ödemeler' },
  { id: 'geri', label: 'Geri almalar' },
  { id: 'ekstre', label: 'Ekstreler' },
  { id: 'bakiye', label: 'Güncel borç / bakiye' },
  { id: 'oran', label: 'Oran değişiklikleri' },
  { id: 'arsiv', label: 'Arşivlemeler' },
];

const TYPE_ICONS: Record<ActivityType, { icon: AnyIconName; background: string }> = {
  odeme: { icon: 'wallet', background: 'var(--grad-recurring)' },
  geri: { icon: 'repeat', background: 'var(--grad-neutral)' },
  ekstre: { icon: 'receipt', background: 'var(--grad-card)' },
  bakiye: { icon: 'card', background: 'var(--grad-overdraft)' },
  oran: { icon: 'chart', background: 'var(--grad-cheque)' },
  arsiv: { icon: 'stack', background: 'var(--grad-neutral)' },
};

const collator = new Intl.Collator('tr');
// Rows drawn at first and per press of "Daha eski hareketleri göster": a long history would
// otherwise draw thousands of rows on every visit.
const PAGE = 200;
const monthTitle = (date: string) =>
  `${MONTH_NAMES[Number(date.slice(5, 7)) - 1]} ${date.slice(0, 4)}`;

function EventRow({ e, onOpen }: { e: ActivityEvent; onOpen(): void }) {
  const look = TYPE_ICONS[e.type];
  const name = `${shortDateText(e.date)}, ${e.name}, ${e.label}${e.amount ? `, ${e.amount}` : ''}`;
  return (
    <li>
      <button
        type="button"
        className={`satir olay${e.muted ? ' soluk-satir' : ''}`}
        aria-label={name}
        onClick={onOpen}
      >
        <span className="olay-gun" aria-hidden="true">
          <b>{Number(e.date.slice(8))}</b>
          <small>{weekdayShortText(e.date)}</small>
        </span>
        <span className="tur-simgesi" style={{ background: look.background }} aria-hidden="true">
          <Icon name={look.icon} size={17} />
        </span>
        <span className="satir-metin">
          <span className="satir-ad">{e.name}</span>
          <small>{e.label}</small>
        </span>
        {e.amount && <Amount className="tutar" text={e.amount} />}
      </button>
    </li>
  );
}

export function ActivityScreen() {
  const { data, ctx, sahip, open } = useApp();
  const [kayit, setKayit] = useState('');
  const [tur, setTur] = useState<TurSecimi>('tumu');
  const [limit, setLimit] = useState(PAGE);

  const events = useMemo(() => {
    const shown =
      sahip === ALL_OWNERS ? data : { ...data, portfolio: filterByOwner(data.portfolio, sahip) };
    return activityEvents(shown, ctx);
  }, [data, ctx, sahip]);

  const records = useMemo(() => {
    const names = new Map<string, string>();
    for (const e of events) if (!names.has(e.ref)) names.set(e.ref, e.name);
    return [...names].sort((a, b) => collator.compare(a[1], b[1]));
  }, [events]);

  const shown = events.filter(
    (e) => (!kayit || e.ref === kayit) && (tur === 'tumu' || e.type === tur),
  );
  const months: { title: string; events: ActivityEvent[] }[] = [];
  for (const e of shown.slice(0, limit)) {
    const title = monthTitle(e.date);
    if (months.at(-1)?.title !== title) months.push({ title, events: [] });
    months.at(-1)!.events.push(e);
  }

  return (
    <div className="ekran hareketler-ekrani">
      <header className="ekran-baslik">
        <h1>Hareketler</h1>
        <p className="soluk">Ödemeler, ekstreler ve değişiklikler</p>
      </header>
      <div className="suzgecler">
        <label className="suzgec-alan">
          <span>Kayıt</span>
          <select
            value={kayit}
            onChange={(e) => {
              setKayit(e.target.value);
              setLimit(PAGE);
            }}
          >
            <option value="">Bütün kayıtlar</option>
            {records.map(([ref, name]) => (
              <option key={ref} value={ref}>
                {name}
              </option>
            ))}
          </select>
        </label>
        <Segmented<TurSecimi>
          label="Tür"
          options={TYPES}
          value={tur}
          onChange={(t) => {
            setTur(t);
            setLimit(PAGE);
          }}
          className="tur-secimi"
        />
        <span className="soluk sayac" aria-live="polite">{`${shown.length} hareket`}</span>
      </div>
      {shown.length === 0 ? (
        <Empty text="Bu süzgeçte hareket yok." />
      ) : (
        months.map((m) => (
          <Panel key={m.title} title={m.title} className="ay-paneli">
            <ul className="satirlar">
              {m.events.map((e) => (
                <EventRow key={e.id} e={e} onOpen={() => open({ type: 'detail', ref: e.ref })} />
              ))}
            </ul>
          </Panel>
        ))
      )}
      {shown.length > limit && (
        <button
          type="button"
          className="dugme ikincil daha-eski"
          onClick={() => setLimit((n) => n + PAGE)}
        >
          Daha eski hareketleri göster
        </button>
      )}
    </div>
  );
}
