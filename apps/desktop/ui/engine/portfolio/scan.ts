// One pass over a portfolio for one question: the expensive per-debt work (effective cards and
// their credits, loan amortisations, obligation schedules) is done once and shared by every
// month the question covers.
import { addMonths, monthOf } from '../core';
import {
  cardPeriodItem,
  effectiveCard,
  openCredits,
  type CardPeriodItem,
  sortedStatements,
  statementsInMonth,
  statementTarget,
  type OpenCredit,
} from '../cards';
import { loanView, obligationSchedule, type LoanView, type Occurrence } from '../loans';
import type { CardAccount, CardEntry, Loan, Obligation, Payment, Portfolio } from '../model';
import { itemId } from '../model';
import type { CalcContext } from '../rules';
import { portfolioContext } from './context';
import { ledger, type Ledger } from './ledger';

export interface MonthRange {
  from: string;
  to: string;
}

export interface ScannedCard {
  entry: CardEntry;
  account: CardAccount;
  /** The payments of its statements and of its periods in the scan's range. */
  payments: Payment[];
  /** Open overpayment credits, computed on first use. */
  readonly credits: OpenCredit[];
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
  /** A value computed once per scan under its key. */
  remember<T>(key: string, make: () => T): T;
  /** Occurrences up to `lastDate` (the undated one of `month` for a bill without a first date). */
  occurrences(obligation: Obligation, lastDate: string, month?: string): Occurrence[];
}

function memo<K extends object, V>(make: (key: K) => V): (key: K) => V {
  const cache = new Map<K, V>();
  return (key) => {
    let v = cache.get(key);
    if (v === undefined) {
      v = make(key);
      cache.set(key, v);
    }
    return v;
  };
}

/**
 * `range` names the months whose parts will be asked for; card periods from three months before
 * it, and those around today, are the ones whose payments each card keeps.
 */
export function scanPortfolio(portfolio: Portfolio, calc: CalcContext, range?: MonthRange): Scan {
  const ctx = portfolioContext(calc, portfolio);
  const book = ledger(portfolio.payments ?? []);
  const today = monthOf(ctx.today);
  const periods = new Set<string>();
  const addPeriods = (from: string, to: string) => {
    for (let m = from; m <= to; m = addMonths(m, 1)) periods.add(m);
  };
  addPeriods(addMonths(today, -1), addMonths(today, 2));
  if (range) addPeriods(addMonths(range.from, -3), range.to);

  const card = memo((entry: CardEntry): ScannedCard => {
    const account = effectiveCard(portfolio, entry);
    const targets = sortedStatements(account).map((s) => statementTarget(account, s));
    for (const m of periods)
      targets.push(itemId({ kind: 'card', source_id: account.source_id, month: m }));
    const payments = book.subset(targets);
    let credits: OpenCredit[] | null = null;
    const items = new Map<string, CardPeriodItem>();
    const scanned: ScannedCard = {
      entry,
      account,
      payments,
      get credits() {
        credits ??= openCredits(account, payments);
        return credits;
      },
      period(month) {
        let item = items.get(month);
        if (!item) {
          // A period outside the range is rare (a due list asked for far months): fetch its payments.
          const outside = !periods.has(month);
          const own = outside
            ? book.subset([
                ...targets,
                itemId({ kind: 'card', source_id: account.source_id, month }),
              ])
            : payments;
          // Only a period repeating an older statement reads the credits: leave them uncomputed
          // for periods with a statement of their own.
          const repeats = statementsInMonth(account, month).length === 0;
          item = cardPeriodItem(account, month, ctx, own, repeats ? scanned.credits : undefined);
          items.set(month, item);
        }
        return item;
      },
    };
    return scanned;
  });

  const loan = memo((l: Loan): ScannedLoan => {
    const paid = paidCount(l, book);
    return { paid, view: loanView({ ...l, paid_count: paid }, ctx) };
  });

  // Month parts ask for occurrences up to the 15th of the month after theirs: one schedule up to
  // the range's last such date serves every month of the range.
  const horizon = range ? `${addMonths(range.to, 1)}-15` : null;
  const schedules = new Map<Obligation, { last: string; list: Occurrence[] }>();
  const schedule = (o: Obligation, lastDate: string): { last: string; list: Occurrence[] } => {
    if (horizon && horizon > lastDate) {
      try {
        return { last: horizon, list: obligationSchedule(o, horizon, ctx, ctx.custom_holidays) };
      } catch {
        // Let the date actually asked for give its own answer or error.
      }
    }
    return { last: lastDate, list: obligationSchedule(o, lastDate, ctx, ctx.custom_holidays) };
  };
  const occurrences = (o: Obligation, lastDate: string, month?: string): Occurrence[] => {
    if (!o.first_date) return obligationSchedule(o, lastDate, ctx, ctx.custom_holidays, month);
    let known = schedules.get(o);
    if (!known || known.last < lastDate) {
      known = schedule(o, lastDate);
      schedules.set(o, known);
    }
    if (known.last === lastDate) return known.list;
    return known.list.filter((x) => (x.original_date as string) <= lastDate);
  };

  const remembered = new Map<string, unknown>();
  const remember = <T>(key: string, make: () => T): T => {
    if (!remembered.has(key)) remembered.set(key, make());
    return remembered.get(key) as T;
  };

  return {
    portfolio,
    ctx,
    ledger: book,
    remember,
    cardIds: new Set((portfolio.cards ?? []).map((c) => c.account.source_id)),
    card,
    loan,
    occurrences,
  };
}

/**
 * The installments settled as paid from the first on, unless the loan carries its own count;
 * each installment is settled against its own payments only.
 */
export function paidCount(loan: Loan, book: Ledger): number {
  if (loan.paid_count !== undefined && loan.paid_count !== null) return loan.paid_count;
  let i = 0;
  while (i < loan.count) {
    const target = itemId({ kind: 'installment', id: loan.id, n: i + 1 });
    if (!book.settle(target, loan.installment_amount).paid) break;
    i++;
  }
  return i;
}
