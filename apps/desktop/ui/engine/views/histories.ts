// The payment and statement histories of a record.
import { fullText, shortDateText } from '../core';
import type { StatementHistoryEntry } from '../model';
import { paymentKindName } from '../payments';
import type { Answers } from './answers';
import { recordTargets, reviewedPayments } from './targets';

const dayOf = (date: string) => date.slice(0, 10);

export interface HistoryRow {
  id: string;
  iso: string;
  date: string;
  label: string;
  amount: string | null;
  muted: boolean;
  markPaid?: boolean;
  /** A payment in force that "Geri al" can cancel with a reversal. */
  undoable?: boolean;
}

export interface StatementHistoryRow {
  iso: string | null;
  donem: string;
  amount: string | null;
  minimum: string | null;
  due: string | null;
  not: string;
  eski: boolean;
}

/** The statement history of a main card: entries of its label, then statements never logged. */
export function statementHistory(
  entries: readonly StatementHistoryEntry[],
  statements: readonly {
    period_end: string | null;
    statement_amount: number;
    minimum_amount: number | null;
    due_date: string | null;
    entered_by: string;
  }[],
): StatementHistoryRow[] {
  const rows: { row: StatementHistoryRow; order: number }[] = entries.map((e, i) => {
    const same = (other: StatementHistoryEntry) =>
      e.period_end != null && other.period_end === e.period_end;
    const earlier = entries.slice(0, i).some(same);
    return {
      order: i,
      row: {
        iso: e.period_end,
        donem: e.period_end ? shortDateText(e.period_end) : 'Tarihsiz',
        amount: e.statement_amount == null ? null : fullText(e.statement_amount),
        minimum: e.minimum_amount == null ? null : fullText(e.minimum_amount),
        due: e.due_date ? shortDateText(e.due_date) : null,
        not: !e.entered_at
          ? e.entered_by === 'import'
            ? 'İçe aktarıldı'
            : 'Girildi'
          : `${earlier ? 'Düzeltme · ' : ''}${shortDateText(dayOf(e.entered_at))} girildi`,
        eski: entries.slice(i + 1).some(same),
      },
    };
  });
  const logged = new Set(entries.map((e) => e.period_end));
  statements.forEach((s, i) => {
    if (logged.has(s.period_end)) return;
    rows.push({
      order: entries.length + i,
      row: {
        iso: s.period_end,
        donem: s.period_end ? shortDateText(s.period_end) : 'Tarihsiz',
        amount: fullText(s.statement_amount),
        minimum: s.minimum_amount == null ? null : fullText(s.minimum_amount),
        due: s.due_date ? shortDateText(s.due_date) : null,
        not: s.entered_by === 'import' ? 'İçe aktarıldı' : 'Girildi',
        eski: false,
      },
    });
  });
  return rows
    .sort((a, b) => {
      const x = a.row.iso;
      const y = b.row.iso;
      if (x !== y) return x === null ? 1 : y === null ? -1 : x > y ? -1 : 1;
      return b.order - a.order;
    })
    .map((r) => r.row);
}

export function paymentHistory(a: Answers, id: string): HistoryRow[] {
  const targets = recordTargets(a.look, id);
  return reviewedPayments(a.look.paymentsOf(targets))
    .filter(({ payment }) => targets.has(payment.target_id))
    .reverse()
    .map(({ payment: p, reversed }) => {
      const row: HistoryRow = {
        id: p.id,
        iso: p.paid_on,
        date: shortDateText(p.paid_on),
        label: paymentKindName(p.kind) + (reversed ? ' · geri alındı' : ''),
        amount: p.amount == null ? null : fullText(p.amount),
        muted: p.kind === 'reversal' || reversed,
      };
      if (p.kind === 'mark_paid') row.markPaid = true;
      if (p.kind !== 'reversal' && !reversed) row.undoable = true;
      return row;
    });
}
