import type { ComponentType } from 'react';
import { useApp, type Katman } from '../../app/state';
import { findRecord } from '../../engine';
import { CardAddForm } from './CardForm';
import { Missing } from './Frame';
import { InstallmentForm, LoanForm } from './LoanForms';
import { ChequeForm, OverdraftForm, PersonalDebtForm } from './OtherForms';
import { RecurringForm } from './RecurringForm';

const FORMS: Record<string, ComponentType<{ refId: string | null }>> = {
  loan: LoanForm,
  installment: InstallmentForm,
  recurring: RecurringForm,
  overdraft: OverdraftForm,
  cheque: ChequeForm,
  personal_debt: PersonalDebtForm,
};

/** `add-form` with its kind. */
export function AddFormHost({ katman }: { katman: Katman }) {
  const kind = String(katman.kind ?? '');
  if (kind === 'card') return <CardAddForm katman={katman} />;
  const Form = FORMS[kind];
  return Form ? <Form refId={null} /> : null;
}

/** `edit` with the record's ref and kind. */
export function EditHost({ katman }: { katman: Katman }) {
  const { data } = useApp();
  const ref = String(katman.ref ?? '');
  const Form = FORMS[String(katman.kind ?? '')];
  if (!Form) return null;
  if (!findRecord(data.portfolio, ref)) return <Missing />;
  return <Form key={ref} refId={ref} />;
}
