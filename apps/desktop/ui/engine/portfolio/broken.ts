// A record the engine cannot compute (stored or imported data that breaks a rule) is set aside
// with its own error, so the other records' screens still work.
import { addDays } from '../core';
import { remainingInstallments } from '../cards';
import { loanView, obligationSchedule } from '../loans';
import type { AppData, Loan, Obligation, PersonalDebtEntry } from '../model';
import { personalDebtView } from '../personal';
import type { CalcContext } from '../rules';
import { keepRecords } from '../state/records';

/** A record set aside, with the error that stops its computation. */
export interface BrokenRecord {
  id: string;
  message: string;
}

const checked = new WeakMap<object, string | null>();

function failure(record: object, check: () => void): string | null {
  let message = checked.get(record);
  if (message !== undefined) return message;
  try {
    check();
    message = null;
  } catch (e) {
    if (!(e instanceof Error)) throw e;
    message = e.message;
  }
  checked.set(record, message);
  return message;
}

function checkObligation(o: Obligation, ctx: CalcContext): void {
  obligationSchedule(o, addDays(ctx.today, 400), ctx);
  if (
    o.kind === 'installment' &&
    o.source_id &&
    o.amount !== null &&
    o.count !== null &&
    o.first_date
  )
    remainingInstallments(
      {
        obligation_id: o.id,
        installment_amount: o.amount,
        count: o.count,
        first_date: o.first_date,
        billed_count: o.billed_count ?? null,
      },
      ctx.today,
    );
}

/** The records whose own computation fails, each with its error; checked once per record object. */
export function brokenRecords(data: AppData, ctx: CalcContext): BrokenRecord[] {
  const out: BrokenRecord[] = [];
  const see = (id: string, message: string | null) => {
    if (message !== null) out.push({ id, message });
  };
  const p = data.portfolio;
  for (const l of p.loans ?? [])
    see(
      l.id,
      failure(l, () => loanView(l as Loan, ctx)),
    );
  for (const o of p.obligations ?? [])
    see(
      o.id,
      failure(o, () => checkObligation(o, ctx)),
    );
  for (const d of p.personal_debts ?? [])
    see(
      d.debt.id,
      failure(d, () => personalDebtView((d as PersonalDebtEntry).debt, d.payments ?? [], [], ctx)),
    );
  return out;
}

/** The data without the records set aside. */
export function withoutBroken(data: AppData, broken: readonly BrokenRecord[]): AppData {
  if (!broken.length) return data;
  const ids = new Set(broken.map((b) => b.id));
  return { ...data, portfolio: keepRecords(data.portfolio, (_kind, id) => !ids.has(id)) };
}
