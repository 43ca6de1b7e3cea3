// What one debt of any kind contributes to a month's payments and to the total debt.
import type { AmountStatus } from '../core';
import type { EnteredBy } from '../model';

export type PartKind =
  'card' | 'overdraft' | 'loan' | 'installment' | 'recurring' | 'cheque' | 'note' | 'personal_debt';

export interface MonthPart {
  ref: string;
  kind: PartKind;
  item_ref: string | null;
  due_date: string | null;
  amount: number | null;
  remaining: number | null;
  status: AmountStatus;
  verified_by: EnteredBy | null;
  note: 'amount_missing' | 'reflected_on_card' | null;
}

export interface TotalPart {
  ref: string;
  kind: PartKind;
  amount: number | null;
  status: AmountStatus;
  verified_by: EnteredBy | null;
  counted: boolean;
}
