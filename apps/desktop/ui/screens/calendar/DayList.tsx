import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  daySummaryText,
  dayWeekdayText,
  rowOwners,
  rowTexts,
  shiftLines,
  type AppData,
  type CalendarList,
  type CalendarRow,
  type DayGroup,
  type StatementCut,
} from '../../engine';
import { Amount, BankBadge, Icon, KindIcon, labelBank } from '../kit';

// One owner lookup per loaded data, shared by every row drawn from it.
const OWNERS = new WeakMap<AppData, ReturnType<typeof rowOwners>>();
function ownersOf(data: AppData) {
  let f = OWNERS.get(data);
  if (!f) OWNERS.set(data, (f = rowOwners(data)));
  return f;
}

type Level = 2 | 3;
const Heading = ({ level, children }: { level: Level; children: string }) =>
  level === 2 ? <h2>{children}</h2> : <h3>{children}</h3>;

function RowIcon({ row }: { row: CalendarRow }) {
  if (row.reflectedOn)
    return (
      <span className="tur-simgesi yumusak" aria-hidden="true">
        <Icon name="card" size={16} />
      </span>
    );
  const bank = labelBank(row.label);
  if (bank) return <BankBadge name={bank.name} colour={bank.colour} size={32} />;
  return <KindIcon kind={row.kind} label={row.label} name={row.name} size={32} />;
}

/** One calendar row: it opens the record's detail; "Ödendi" beside it opens the payment form. */
export function Row({ row }: { row: CalendarRow }) {
  const { data, ctx, open } = useApp();
  const { yetkiOf } = useSharing();
  const t = rowTexts(row, ctx.today);
  const owner = ownersOf(data)(row.ref);
  const pay = row.item_ref && row.durum !== 'paid' && yetkiOf(row.ref).ode;
  const look = row.reflectedOn ? 'yansiyan' : row.durum === 'paid' ? 'odenmis' : '';
  return (
    <li className={`takvim-satir ${look}`}>
      <button
        type="button"
        className="satir"
        aria-label={t.name}
        onClick={() => open({ type: 'detail', ref: row.ref })}
      >
        <RowIcon row={row} />
        <span className="satir-metin">
          <span className="satir-ad">
            {owner && (
              <i className="sahip-isaret" style={{ background: owner.color ?? 'var(--ink-3)' }} title={owner.name} />
            )}
            <span className="ad-metni">{row.name}</span>
            {t.last4 && <span className="soluk son4">{`•••• ${t.last4}`}</span>}
          </span>
          <small title={t.second}>
            <Amount text={t.second} />
          </small>
        </span>
        <span className="satir-tutar">
          <span className="tutar" title={t.note ?? undefined}>
            {row.amount == null ? 'Tutar eksik' : <Amount text={t.amount} />}
          </span>
          {t.tag && <span className={`etiket durum-${t.tag.tone}`}>{t.tag.text}</span>}
        </span>
      </button>
      {pay && (
        <button
          type="button"
          className="dugme kucuk odendi"
          aria-label={`${row.name} ödendi olarak işaretle`}
          onClick={() => open({ type: 'pay', item_ref: row.item_ref })}
        >
          Ödendi
        </button>
      )}
    </li>
  );
}

function CutRow({ cut }: { cut: StatementCut }) {
  const { open } = useApp();
  return (
    <li className="takvim-satir">
      <button type="button" className="satir" onClick={() => open({ type: 'detail', ref: cut.ref })}>
        <i className="renk-nokta" style={{ background: cut.gradient }} aria-hidden="true" />
        <span className="satir-metin">
          <span className="satir-ad">
            {cut.name}
            {cut.last4 && <span className="soluk son4">{`•••• ${cut.last4}`}</span>}
          </span>
          <small>Hesap kesimi · bu günden sonraki harcamalar bir sonraki ekstrede</small>
        </span>
      </button>
    </li>
  );
}

export function CutRows({ cuts }: { cuts: readonly StatementCut[] }) {
  return (
    <ul className="satirlar">
      {cuts.map((c) => (
        <CutRow key={c.key} cut={c} />
      ))}
    </ul>
  );
}

export function Rows({ rows }: { rows: readonly CalendarRow[] }) {
  return (
    <ul className="satirlar">
      {rows.map((r) => (
        <Row key={r.key} row={r} />
      ))}
    </ul>
  );
}

/** A day's header, rows and moved-due-date lines. */
export function DaySection({ group, level }: { group: DayGroup; level: Level }) {
  const title = dayWeekdayText(group.date);
  return (
    <section className="gun-bolumu" aria-label={title}>
      <header className="gun-basligi">
        <Heading level={level}>{title}</Heading>
        <p className="soluk">
          <Amount text={daySummaryText(group)} />
        </p>
      </header>
      <Rows rows={group.rows} />
      {shiftLines(group.rows).map((l) => (
        <p key={l.key} className="kayma soluk">
          <Icon name="calendar" size={14} />
          {l.text}
        </p>
      ))}
    </section>
  );
}

export const holidayLine = (h: { name: string; half_day: boolean }) =>
  `${h.name} · ${h.half_day ? 'yarım gün, bankalar öğleden sonra kapalı' : 'resmî tatil, bankalar kapalı'}`;

/** The agenda's and the list view's days: overdue rows first, then each date in order. */
export function DayList({ list }: { list: CalendarList }) {
  return (
    <div className="gun-listesi">
      {list.overdue.length > 0 && (
        <section className="gun-bolumu gecikenler" aria-label="Gecikenler">
          <header className="gun-basligi">
            <h3>Gecikenler</h3>
          </header>
          <Rows rows={list.overdue} />
        </section>
      )}
      {list.days.map((d) => (
        <div key={d.date} className="liste-gunu">
          {d.group ? (
            <DaySection group={d.group} level={3} />
          ) : (
            <header className="gun-basligi">
              <h3>{dayWeekdayText(d.date)}</h3>
            </header>
          )}
          {d.holiday && <p className="tatil-satiri soluk">{d.holiday.name}</p>}
          {d.cuts.length > 0 && <CutRows cuts={d.cuts} />}
        </div>
      ))}
    </div>
  );
}
