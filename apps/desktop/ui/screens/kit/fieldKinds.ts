// The usual kinds of declared field: a reader with the control's suffix and input mode.
import {
  countField,
  dayOfMonthField,
  optionalAmountField,
  optionalDateField,
  optionalRateField,
  requiredAmountField,
  requiredBankField,
  requiredDateField,
  requiredRateField,
  requiredTextField,
} from './fields';
import type { Read } from './fields';
import type { FieldSpec, InputProps } from './formEngine';

type Extra = Omit<FieldSpec, 'read' | 'label' | 'input'> & { input?: InputProps };

const kind =
  <T>(input: InputProps, read: (text: string) => Read<T>) =>
  (label: string, extra: Extra = {}) => ({
    label,
    ...extra,
    input: { ...input, ...extra.input },
    read: (text: string) => read(text),
  });

const MONEY: InputProps = { suffix: '₺', inputMode: 'decimal' };
const RATE: InputProps = { suffix: '%', inputMode: 'decimal' };
const DATE: InputProps = { type: 'date' };

export const amount = kind(MONEY, (t) => requiredAmountField(t));
export const optionalAmount = kind(MONEY, (t) => optionalAmountField(t));
export const rate = kind(RATE, requiredRateField);
export const optionalRate = kind(RATE, optionalRateField);
export const date = kind(DATE, requiredDateField);
export const optionalDate = kind(DATE, optionalDateField);
export const requiredText = kind({}, requiredTextField);
export const day = kind({}, dayOfMonthField);

/** An installment count from 1 to max. */
export const count = (label: string, max: number, placeholder: string, extra: Extra = {}) =>
  kind({ suffix: 'taksit', inputMode: 'numeric', placeholder }, (t) => countField(t, max))(
    label,
    extra,
  );

/** A bank that must be chosen. */
export const bank = () => ({ read: (id: string) => requiredBankField(id) });
