// What the payment form works on: the item named by a reference, with its payment target.
import { addMonths, monthOf, type AmountStatus } from '../core';
import { cardPeriodItem, statementTarget, statementsInMonth } from '../cards';
import type { AppData, DebtUnit, Label, TargetType } from '../model';
import { itemId, parseItemRef, targetTypeOf, type ItemKey } from '../model';
import type { CalcContext } from '../rules';
import { stepDate } from '../loans';
import { effectiveStatus } from '../portfolio';
import { makeLookup, type Lookup } from './lookup';

export interface PayableItemModel {
  item_ref: string;
  ref: string;
  kind: string;
  name: string;
  label: Label | null;
  due_date: string | null;
  status: AmountStatus;
  remaining: number | null;
  minimum_remaining: number | null;
  minimum_status: AmountStatus;
  target_type: TargetType;
  target_id: string;
  unit?: DebtUnit;
  debt_item_number?: number;
}

// The month of an item's scheduled date; its due date may move into the next one.
function nearMonths(date: string): string[] {
  const m = monthOf(date);
  return [m, addMonths(m, 1), addMonths(m, -1)];
}

function candidateMonths(look: Lookup, key: ItemKey, today: string): string[] {
  if (key.kind === 'recurring' || key.kind === 'overdraft') return nearMonths(key.date);
  if (key.kind === 'installment') {
    const owner = look.loans.get(key.id) ?? look.obligations.get(key.id);
    const personal = look.debts.get(key.id)?.debt;
    const first = owner?.first_date ?? personal?.first_date;
    if (first && Number.isSafeInteger(key.n) && key.n >= 1)
      return nearMonths(stepDate(first, owner?.frequency ?? 'monthly', key.n - 1));
  }
  const first = addMonths(monthOf(today), -4);
  return Array.from({ length: 18 }, (_, i) => addMonths(first, i));
}

export function findPayableItem(
  data: AppData,
  ctx: CalcContext,
  ref: string,
): PayableItemModel | null {
  let key: ItemKey;
  try {
    key = parseItemRef(ref);
  } catch {
    return null;
  }
  const look = makeLookup(data, ctx);
  if (key.kind === 'card') {
    const account = look.effective(key.source_id);
    if (!account) return null;
    const item = cardPeriodItem(
      account,
      key.month,
      look.ctx,
      look.payments,
      look.credits(key.source_id),
    );
    const statement = item.statement_id
      ? statementsInMonth(account, key.month).find((s) => s.id === item.statement_id)
      : undefined;
    return {
      item_ref: ref,
      ref: key.source_id,
      kind: 'card',
      name: look.name(key.source_id),
      label: look.labels[key.source_id] ?? null,
      due_date: item.due_date,
      status: item.status,
      remaining: item.remaining,
      minimum_remaining: item.minimum_remaining,
      minimum_status: item.minimum_status,
      target_type: 'statement',
      target_id: statement ? statementTarget(account, statement) : item.item_id,
    };
  }
  const months = candidateMonths(look, key, look.ctx.today);
  for (const month of months) {
    const part = look.monthView(month).parts.find((p) => p.item_ref === ref);
    if (!part) continue;
    const found: PayableItemModel = {
      item_ref: ref,
      ref: part.ref,
      kind: part.kind,
      name: look.name(part.ref),
      label: look.labels[part.ref] ?? null,
      due_date: part.due_date,
      status: effectiveStatus(look.labels, part.kind, part.ref, part.status),
      remaining: part.remaining,
      minimum_remaining: null,
      minimum_status: 'unknown',
      target_type: targetTypeOf(key),
      target_id: itemId(key),
    };
    const debt = look.debts.get(part.ref);
    if (debt) {
      found.unit = debt.debt.unit;
      if (key.kind === 'installment') found.debt_item_number = key.n;
    }
    return found;
  }
  return null;
}
