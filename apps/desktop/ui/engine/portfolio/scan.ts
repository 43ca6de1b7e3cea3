// One pass over a portfolio, shared by every question asked of it on one day: the expensive
// per-debt work (effective cards and their credits, card periods, loan amortisations, obligation
// schedules, personal debt views) is done once and shared by every month and every screen.
//
// The scan of a portfolio is kept for the day; what each record needs is kept across scans by
// the record's identity and its payments' (see `ledger`), so after one payment only the debt
// it was made to is worked out again, and the sums over the portfolio.
import { addMonths, monthOf } from '../core';
import {
  cardDebt,
  cardPeriodItem,
  effectiveCard,
  openCredits,
  periodsAroundToday,
  periodTarget,
  statementTarget,
  type CardDebt,
  type CardPeriodItem,
  type OpenCredit,
} from '../cards';
import {
  loanView,
  monthHorizon,
  paidCountBy,
  obligationSchedule,
  type LoanView,
  type Occurrence,
} from '../loans';
import type {
  CardAccount,
  CardEntry,
  Loan,
  Obligation,
  OverdraftEntry,
  Payment,
  PersonalDebtEntry,
  Portfolio,
} from '../model';
import { parseItemRef } from '../model';
import { knownItemRef } from '../model/itemRef';
import { personalDebtView, type PersonalDebtView } from '../personal';
import { withPortfolioHolidays, type CalcContext } from '../rules';
import { ledger, type Ledger } from './ledger';
import { cached, Kept, sameItems } from './memo';

export interface ScannedCard {
  entry: CardEntry;
  account: CardAccount;
  /** The payments of its statements and of its periods around today. */
  payments: readonly Payment[];
  /** Open overpayment credits, computed on first use. */
  readonly credits: OpenCredit[];
  /** What the card owes now, computed on first use. */
  readonly debt: CardDebt;
  /** The period item, computed once per period. */
  period(month: string): CardPeriodItem;
}

export interface ScannedLoan {
  paid: number;
  view: LoanView;
}

export interface Scan {
  portfolio: Portfolio;
  ctx: CalcContext;
  ledger: Ledger;
  cardIds: ReadonlySet<string>;
  card(entry: CardEntry): ScannedCard;
  loan(loan: Loan): ScannedLoan;
  personalDebt(entry: PersonalDebtEntry): PersonalDebtView;
  /** A value computed once per scan under its key. */
  remember<T>(key: string, make: () => T): T;
  /**
   * One answer per record, computed once per scan under the key; the answer of a record left
   * alone since the scan this one follows is taken from that scan's list.
   */
  perRecord<T>(
    key: string,
    records: readonly object[],
    make: (record: object, i: number) => T,
  ): T[];
  /**
   * A value of the day kept under an object and a key across scans, made again when the
   * inputs it was made from are not the same objects. Inputs given as a function are worked out
   * only when needed: not for a record that, with its payments, is the same as in the scan
   * this one follows, when that scan checked the value.
   */
  keep<T>(
    owner: object,
    key: string,
    inputs: readonly unknown[] | (() => readonly unknown[]),
    make: () => T,
    same?: (a: T, b: T) => boolean,
  ): T;
  /** Occurrences up to `lastDate` (the undated one of `month` for a bill without a first date). */
  occurrences(obligation: Obligation, lastDate: string, month?: string): Occurrence[];
  /** The occurrences falling due in the month (the undated one for a bill without a first date). */
  occurrencesIn(obligation: Obligation, month: string): readonly Occurrence[];
}

/** A card's statements and their payments: what does not depend on the day. */
interface StatementState {
  targets: string[];
  payments: readonly Payment[];
  credits: OpenCredit[] | null;
}

/** A card on one day: the payments around today and the period items worked out so far. */
interface DayState {
  payments: readonly Payment[];
  debt: CardDebt | null;
}

interface Schedule {
  last: string;
  list: Occurrence[];
}

// Kept whatever the day: effective accounts (by the record and the records linked to it), the
// statement targets of each card, its statements' payments and credits (by those payments).
const accounts = new Kept<CardEntry, CardAccount>();
const statementTargets = new WeakMap<CardAccount, string[]>();
const statementStates = new Kept<CardAccount, StatementState>();

/** Kept for one set of closed days: obligation schedules. */
interface ScheduleMemos {
  schedules: WeakMap<Obligation, Schedule>;
  undated: WeakMap<Obligation, Map<string, Occurrence[]>>;
}
const scheduleMemos = new WeakMap<object, WeakMap<object, ScheduleMemos>>();
const dueMonths = new WeakMap<readonly Occurrence[], Map<string, Occurrence[]>>();
const NO_OCCURRENCES: readonly Occurrence[] = [];

function schedulesOf(ctx: CalcContext): ScheduleMemos {
  const byRules = cached(
    scheduleMemos,
    ctx.custom_holidays as object,
    () => new WeakMap<object, ScheduleMemos>(),
  );
  return cached(byRules, ctx.rules, () => ({ schedules: new WeakMap(), undated: new WeakMap() }));
}

interface KeptValue {
  inputs: readonly unknown[];
  value: unknown;
  /** The latest scan that found it current. */
  checked: number;
}

/** Kept for one day (one context): what reads today. */
interface DayMemos {
  kept: WeakMap<object, Map<string, KeptValue>>;
  cards: Kept<StatementState, DayState>;
  periods: WeakMap<StatementState, Map<string, { own: readonly Payment[]; item: CardPeriodItem }>>;
  loans: Kept<Loan, LoanView>;
  debts: Kept<PersonalDebtEntry, PersonalDebtView>;
}

const dayMemos = new WeakMap<CalcContext, DayMemos>();

function dayMemosOf(ctx: CalcContext): DayMemos {
  let m = dayMemos.get(ctx);
  if (!m) {
    m = {
      kept: new WeakMap(),
      cards: new Kept(),
      periods: new WeakMap(),
      loans: new Kept(),
      debts: new Kept(),
    };
    dayMemos.set(ctx, m);
  }
  return m;
}

const PARTS = [
  'owners',
  'cards',
  'overdrafts',
  'loans',
  'obligations',
  'personal_debts',
  'payments',
  'fx_rates',
  'custom_holidays',
] as const;

/** Everything of the portfolio the engine reads, as one list of objects to compare. */
function contents(p: Portfolio): unknown[] {
  const out: unknown[] = [];
  for (const name of PARTS) {
    const list = p[name] as readonly unknown[] | undefined;
    out.push(list === undefined ? -1 : list.length);
    if (list) for (const x of list) out.push(x);
  }
  return out;
}

/** Whether the portfolio holds what `contents` listed, without making the list again. */
function holds(p: Portfolio, seen: readonly unknown[]): boolean {
  let at = 0;
  for (const name of PARTS) {
    const list = p[name] as readonly unknown[] | undefined;
    if (seen[at++] !== (list === undefined ? -1 : list.length)) return false;
    if (list) for (let i = 0; i < list.length; i++) if (seen[at++] !== list[i]) return false;
  }
  return at === seen.length;
}

// The scans of the latest portfolios per context; a portfolio object with the same records
// (a filtered copy made again) shares its scan.
const SCANS_KEPT = 4;
const scans = new WeakMap<CalcContext, { contents: unknown[]; scan: Scan }[]>();

/** What a scan hands on to the scan that follows it. */
interface Made {
  serial: number;
  cards: Map<CardEntry, ScannedCard>;
  loans: Map<Loan, ScannedLoan>;
  perRecord: Map<string, { records: readonly object[]; answers: unknown[] }>;
}
const made = new WeakMap<Scan, Made>();
let serials = 0;

/** The scan of the portfolio for the day, shared by every answer asked of the same data. */
export function scanPortfolio(portfolio: Portfolio, calc: CalcContext): Scan {
  const ctx = withPortfolioHolidays(calc, portfolio);
  const kept = scans.get(ctx) ?? [];
  const found = kept.find((k) => holds(portfolio, k.contents));
  if (found) return found.scan;
  const seen = contents(portfolio);
  // Follow the latest scan with the same cards and obligations (one payment or edit away).
  const before =
    kept.find(
      (k) =>
        sameItems(k.scan.portfolio.cards ?? [], portfolio.cards ?? []) &&
        sameItems(k.scan.portfolio.obligations ?? [], portfolio.obligations ?? []),
    ) ?? kept[0];
  const scan = makeScan(portfolio, ctx, before?.scan ?? null);
  scans.set(ctx, [{ contents: seen, scan }, ...kept.slice(0, SCANS_KEPT - 1)]);
  return scan;
}

/** The owner of the item an id was made for; undefined when it cannot be told. */
function ownerOfTarget(target: string): string | undefined {
  const ref = knownItemRef(target);
  if (ref === undefined) return undefined;
  const key = parseItemRef(ref);
  return key.kind === 'card' || key.kind === 'overdraft' ? key.source_id : key.id;
}

/**
 * The records of the portfolio whose answers are those they had in `before`: the same record,
 * none of the payments added since aimed at it, and nothing it reads from other records changed.
 */
function unchangedSince(before: Scan, portfolio: Portfolio, book: Ledger): Set<object> {
  const unchanged = new Set<object>();
  const changed = book.changedSince(before.ledger);
  if (changed === null) return unchanged;
  const touched = new Set<string>();
  for (const target of changed) {
    const owner = ownerOfTarget(target);
    if (owner === undefined) return unchanged;
    touched.add(owner);
  }
  const old = before.portfolio;
  const cards = portfolio.cards ?? [];
  const obligations = portfolio.obligations ?? [];
  // A record added, edited or removed touches its id: answers may look a record up by id alone.
  const edited = <T>(
    was: readonly T[] | undefined,
    now: readonly T[] | undefined,
    id: (x: T) => string,
  ) => {
    if (sameItems(was ?? [], now ?? [])) return;
    const a = new Set(was);
    const b = new Set(now);
    for (const x of now ?? []) if (!a.has(x)) touched.add(id(x));
    for (const x of was ?? []) if (!b.has(x)) touched.add(id(x));
  };
  edited(old.cards, portfolio.cards, (c) => c.account.source_id);
  edited(old.overdrafts, portfolio.overdrafts, (o) => o.account.source_id);
  edited(old.loans, portfolio.loans, (l) => l.id);
  edited(old.obligations, portfolio.obligations, (o) => o.id);
  edited(old.personal_debts, portfolio.personal_debts, (d) => d.debt.id);
  // A card reads its supplementary cards and the purchases paid with it; an obligation reads
  // which cards there are.
  if (sameItems(old.cards ?? [], cards) && sameItems(old.obligations ?? [], obligations)) {
    for (const o of obligations) if (o.source_id && touched.has(o.id)) touched.add(o.source_id);
    for (const c of cards) {
      const parent = c.account.parent_card_id;
      if (parent && touched.has(c.account.source_id)) touched.add(parent);
    }
    for (const c of cards) {
      const { source_id: id, parent_card_id: parent, statements } = c.account;
      if (touched.has(id) || (parent && touched.has(parent))) continue;
      // An undated statement is paid under its own id.
      if ((statements ?? []).some((s) => s.period_end === null && changed.has(s.id))) continue;
      unchanged.add(c);
    }
    for (const o of obligations) if (!touched.has(o.id)) unchanged.add(o);
  }
  for (const l of portfolio.loans ?? []) if (!touched.has(l.id)) unchanged.add(l);
  for (const e of portfolio.overdrafts ?? [])
    if (!touched.has(e.account.source_id)) unchanged.add(e);
  if (sameItems(old.fx_rates ?? [], portfolio.fx_rates ?? [])) {
    for (const e of portfolio.personal_debts ?? []) if (!touched.has(e.debt.id)) unchanged.add(e);
  }
  return unchanged;
}

function makeScan(portfolio: Portfolio, ctx: CalcContext, before: Scan | null): Scan {
  const book = ledger(portfolio.payments ?? []);
  const serial = ++serials;
  const prior = before ? made.get(before) : undefined;
  const unchanged = before && prior ? unchangedSince(before, portfolio, book) : new Set<object>();
  const priorSerial = prior?.serial ?? -1;
  const kept = dayMemosOf(ctx);
  const dated = schedulesOf(ctx);
  const around = periodsAroundToday(ctx.today);

  // What links cards to one another and to installment purchases, for the effective accounts.
  const children = new Map<string, CardAccount[]>();
  for (const c of portfolio.cards ?? []) {
    const parent = c.account.parent_card_id;
    if (!parent || parent === c.account.source_id) continue;
    const list = children.get(parent);
    if (list) list.push(c.account);
    else children.set(parent, [c.account]);
  }
  const paidWith = new Map<string, Obligation[]>();
  for (const o of portfolio.obligations ?? []) {
    if (o.kind !== 'installment' || o.source_id === null) continue;
    const list = paidWith.get(o.source_id);
    if (list) list.push(o);
    else paidWith.set(o.source_id, [o]);
  }

  const cards = new Map<CardEntry, ScannedCard>();
  const card = (entry: CardEntry): ScannedCard =>
    cached(
      cards,
      entry,
      () => (unchanged.has(entry) ? prior?.cards.get(entry) : undefined) ?? scanCard(entry),
    );
  const scanCard = (entry: CardEntry): ScannedCard => {
    const raw = entry.account;
    const id = raw.source_id;
    const supplementary = children.get(id) ?? [];
    const links: unknown[] = [...supplementary, '|', ...(paidWith.get(id) ?? [])];
    for (const s of supplementary) for (const p of paidWith.get(s.source_id) ?? []) links.push(p);
    const account = accounts.get(entry, links, () => effectiveCard(portfolio, entry));

    let targets = statementTargets.get(raw);
    if (!targets) {
      targets = (raw.statements ?? []).map((s) => statementTarget(raw, s));
      statementTargets.set(raw, targets);
    }
    const statements = statementStates.get(
      account,
      targets.map((t) => book.of(t)),
      () => ({ targets: targets, payments: book.subset(targets), credits: null }),
    );
    const credits = () => (statements.credits ??= openCredits(account, statements.payments));

    const recent = around.map((m) => periodTarget(id, m));
    const day = kept.cards.get(
      statements,
      recent.map((t) => book.of(t)),
      () => ({ payments: book.subset([...statements.targets, ...recent]), debt: null }),
    );
    const known = cached(kept.periods, statements, () => new Map());

    return {
      entry,
      account,
      payments: day.payments,
      get credits() {
        return credits();
      },
      get debt() {
        day.debt ??= cardDebt(account, ctx, day.payments);
        return day.debt;
      },
      period(month) {
        const target = periodTarget(id, month);
        const own = book.of(target);
        const found = known.get(month);
        if (found && found.own === own) return found.item;
        // A period with a statement of its own is paid under that statement's target; only a
        // period repeating an older statement reads the credits.
        const repeats = !statements.targets.includes(target);
        const paid =
          repeats && own.length > 0
            ? book.subset([...statements.targets, target])
            : statements.payments;
        const item = cardPeriodItem(account, month, ctx, paid, repeats ? credits() : undefined);
        known.set(month, { own, item });
        return item;
      },
    };
  };

  const loans = new Map<Loan, ScannedLoan>();
  const loan = (l: Loan): ScannedLoan =>
    cached(loans, l, () => {
      const same = unchanged.has(l) ? prior?.loans.get(l) : undefined;
      if (same) return same;
      const paid = paidCountBy(l, book.settle);
      return {
        paid,
        view: kept.loans.get(l, [paid], () => loanView({ ...l, paid_count: paid }, ctx)),
      };
    });

  // Month parts ask for occurrences up to the 15th of the month after theirs: one schedule up to
  // the last such date of the coming year serves every month the screens show.
  const horizon = monthHorizon(addMonths(monthOf(ctx.today), 13));
  const schedule = (o: Obligation, lastDate: string): Schedule => {
    if (horizon > lastDate) {
      try {
        return { last: horizon, list: obligationSchedule(o, horizon, ctx, ctx.custom_holidays) };
      } catch {
        // Let the date actually asked for give its own answer or error.
      }
    }
    return { last: lastDate, list: obligationSchedule(o, lastDate, ctx, ctx.custom_holidays) };
  };
  const undated = (o: Obligation, key: string, make: () => Occurrence[]): Occurrence[] => {
    const byDate = cached(dated.undated, o, () => new Map<string, Occurrence[]>());
    return cached(byDate, key, make);
  };
  const scheduleTo = (o: Obligation, lastDate: string): Schedule => {
    let known = dated.schedules.get(o);
    if (!known || known.last < lastDate) {
      known = schedule(o, lastDate);
      dated.schedules.set(o, known);
    }
    return known;
  };
  const occurrences = (o: Obligation, lastDate: string, month?: string): Occurrence[] => {
    if (!o.first_date)
      return undated(o, `${lastDate}|${month ?? ''}`, () =>
        obligationSchedule(o, lastDate, ctx, ctx.custom_holidays, month),
      );
    const known = scheduleTo(o, lastDate);
    if (known.last === lastDate) return known.list;
    return known.list.filter((x) => (x.original_date as string) <= lastDate);
  };
  // What falls due in a month was scheduled before its end, well before the horizon.
  const occurrencesIn = (o: Obligation, month: string): readonly Occurrence[] => {
    const last = monthHorizon(month);
    if (!o.first_date)
      return undated(o, `in|${month}`, () =>
        occurrences(o, last, month).filter((x) => x.month === month),
      );
    const { list } = scheduleTo(o, last);
    let byMonth = dueMonths.get(list);
    if (!byMonth) {
      byMonth = new Map();
      for (const x of list) {
        const m = monthOf(x.due_date as string);
        const same = byMonth.get(m);
        if (same) same.push(x);
        else byMonth.set(m, [x]);
      }
      dueMonths.set(list, byMonth);
    }
    return byMonth.get(month) ?? NO_OCCURRENCES;
  };

  const personalDebt = (entry: PersonalDebtEntry): PersonalDebtView => {
    const rates = portfolio.fx_rates ?? [];
    return kept.debts.get(entry, [rates], () =>
      personalDebtView(entry.debt, entry.payments ?? [], rates, ctx),
    );
  };

  const remembered = new Map<string, unknown>();
  const remember = <T>(key: string, make: () => T): T => {
    if (!remembered.has(key)) remembered.set(key, make());
    return remembered.get(key) as T;
  };

  const lists = new Map<string, { records: readonly object[]; answers: unknown[] }>();
  const perRecord = <T>(
    key: string,
    records: readonly object[],
    make: (record: object, i: number) => T,
  ): T[] => {
    const known = lists.get(key);
    if (known && sameItems(known.records, records)) return known.answers as T[];
    const earlier = prior?.perRecord.get(key);
    const aligned = earlier && earlier.records.length === records.length ? earlier : null;
    const answers = records.map((r, i) =>
      aligned && aligned.records[i] === r && unchanged.has(r)
        ? (aligned.answers[i] as T)
        : make(r, i),
    );
    lists.set(key, { records, answers });
    return answers;
  };

  const keep = <T>(
    owner: object,
    key: string,
    inputs: readonly unknown[] | (() => readonly unknown[]),
    make: () => T,
    same?: (a: T, b: T) => boolean,
  ): T => {
    const byKey = cached(kept.kept, owner, () => new Map<string, KeptValue>());
    const known = byKey.get(key);
    if (known) {
      if (known.checked === serial) return known.value as T;
      if (known.checked === priorSerial && unchanged.has(owner)) {
        known.checked = serial;
        return known.value as T;
      }
    }
    const now = typeof inputs === 'function' ? inputs() : inputs;
    if (known && sameItems(known.inputs, now)) {
      known.checked = serial;
      return known.value as T;
    }
    let value = make();
    // Made again with the same result: keep the old object, so what was built on it stays.
    if (known && same?.(known.value as T, value)) value = known.value as T;
    byKey.set(key, { inputs: now, value, checked: serial });
    return value;
  };

  const scan: Scan = {
    portfolio,
    ctx,
    ledger: book,
    remember,
    perRecord,
    keep,
    cardIds: new Set((portfolio.cards ?? []).map((c) => c.account.source_id)),
    card,
    loan,
    personalDebt,
    occurrences,
    occurrencesIn,
  };
  made.set(scan, { serial, cards, loans, perRecord: lists });
  return scan;
}

/** What to make of each kind of debt record. */
export interface PerDebt<T> {
  card(entry: CardEntry): T;
  overdraft(entry: OverdraftEntry): T;
  loan(loan: Loan): T;
  obligation(obligation: Obligation): T;
  personalDebt(entry: PersonalDebtEntry): T;
}

/**
 * One answer per debt record, in the order cards, overdraft accounts, loans, obligations,
 * personal debts, kept per record as `perRecord` keeps them.
 */
export function perDebt<T>(scan: Scan, key: string, withCards: boolean, on: PerDebt<T>): T[] {
  const p = scan.portfolio;
  const cards = withCards ? (p.cards ?? []) : [];
  const overdrafts = p.overdrafts ?? [];
  const loans = p.loans ?? [];
  const obligations = p.obligations ?? [];
  const records = scan.remember(`records|${withCards}`, () =>
    (cards as object[]).concat(overdrafts, loans, obligations, p.personal_debts ?? []),
  );
  // Where each kind's records end in the list.
  const o = cards.length;
  const l = o + overdrafts.length;
  const b = l + loans.length;
  const d = b + obligations.length;
  return scan.perRecord(key, records, (r, i) => {
    if (i < o) return on.card(r as CardEntry);
    if (i < l) return on.overdraft(r as OverdraftEntry);
    if (i < b) return on.loan(r as Loan);
    if (i < d) return on.obligation(r as Obligation);
    return on.personalDebt(r as PersonalDebtEntry);
  });
}
