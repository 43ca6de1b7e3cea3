import { jsx as _jsx } from "react/jsx-runtime";
import { useApp } from '../../app/state';
import { findRecord } from '../../engine';
import { CardAddForm } from './CardForm';
import { Missing } from './Frame';
import { InstallmentForm, LoanForm } from './LoanForms';
import { ChequeForm, OverdraftForm, PersonalDebtForm } from './OtherForms';
import { RecurringForm } from './RecurringForm';
const FORMS = {
    loan: LoanForm,
    installment: InstallmentForm,
    recurring: RecurringForm,
    overdraft: OverdraftForm,
    cheque: ChequeForm,
    personal_debt: PersonalDebtForm,
};
/** `add-form` with its kind. */
export function AddFormHost({ katman }) {
    const kind = String(katman.kind ?? '');
    if (kind === 'card')
        return _jsx(CardAddForm, { katman: katman });
    const Form = FORMS[kind];
    return Form ? _jsx(Form, { refId: null }) : null;
}
/** `edit` with the record's ref and kind. */
export function EditHost({ katman }) {
    const { data } = useApp();
    const ref = String(katman.ref ?? '');
    const Form = FORMS[String(katman.kind ?? '')];
    if (!Form)
        return null;
    if (!findRecord(data.portfolio, ref))
        return _jsx(Missing, {});
    return _jsx(Form, { refId: ref }, ref);
}
