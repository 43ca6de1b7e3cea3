// The user's whole data in memory. Amounts are integer minor units (kuruş unless a unit is
// named), dates are YYYY-MM-DD texts, months YYYY-MM. "| null" means the stored value may be
// JSON null; "?" means the key may be absent.

export type JsonValue = null | boolean | number | string | JsonValue[] | JsonObject;
export interface JsonObject {
  [key: string]: JsonValue | undefined;
}

/** The vault's unit of storage. */
export interface StoredRecord {
  entity: string;
  id: string;
  data: JsonObject;
}

export interface RecordKey {
  entity: string;
  id: string;
}

export type DebtUnit = 'TRY' | 'USD' | 'EUR' | 'XAU_G';
export type FxUnit = 'USD' | 'EUR' | 'XAU_G';
export type TaxProfile = 'individual' | 'commercial';
export type EnteredBy = 'user' | 'bank' | 'import';
export type Frequency = 'weekly' | 'monthly' | 'quarterly' | 'yearly';
export type DueRule = 'offset_days' | 'fixed_day';
export type ObligationKind = 'installment' | 'recurring' | 'cheque' | 'note';
export type PaymentKind = 'full' | 'minimum' | 'partial' | 'other' | 'mark_paid' | 'reversal';
export type TargetType = 'statement' | 'overdraft' | 'obligation_item';
export type CardNetwork = 'visa' | 'mastercard' | 'troy' | 'amex';

export interface Owner {
  id: string;
  name: string;
  color: string | null;
  archived?: true;
  /** Trash date; kept in memory only. */
  silindi?: string;
}

export interface CardTerms {
  statement_day: number;
  due_rule: DueRule | null;
  due_value: number | null;
  valid_from: string | null;
}

export interface Statement {
  id: string;
  period_start: string | null;
  period_end: string | null;
  statement_amount: number;
  minimum_amount: number | null;
  due_date: string | null;
  entered_by: EnteredBy;
}

export interface BalanceSnapshot {
  as_of: string;
  amount: number;
  entered_by: EnteredBy;
}

export interface CardInstallment {
  obligation_id: string;
  installment_amount: number;
  count: number;
  first_date: string;
  billed_count: number | null;
}

export interface RateRow {
  rate_monthly_bp: number;
  valid_from: string | null;
}

export interface CardAccount {
  source_id: string;
  limit: number | null;
  parent_card_id: string | null;
  tax_profile?: TaxProfile;
  min_payment_bp?: number | null;
  inactive?: true;
  terms: CardTerms[];
  statements: Statement[];
  installments?: CardInstallment[];
  balance_snapshots?: BalanceSnapshot[];
}

export interface CardEntry {
  owner_id?: string;
  account: CardAccount;
  rates?: RateRow[];
}

export interface OverdraftTerms {
  charge_frequency: 'monthly' | 'quarterly';
  charge_day: number;
  anchor_month: number | null;
  valid_from: string;
}

export interface OverdraftCharge {
  charge_date: string;
  computed_amount: number | null;
  charged_amount: number | null;
  capitalized: boolean;
  paid_from: string | null;
}

export interface OverdraftPeriod {
  charge_date: string;
  period_start: string | null;
  days: number | null;
}

export interface OverdraftAccount {
  source_id: string;
  tax_profile: string;
  terms: OverdraftTerms[];
  balance: number;
  balance_snapshots: BalanceSnapshot[];
  rates: RateRow[];
  charges?: OverdraftCharge[];
}

export interface OverdraftEntry {
  owner_id?: string;
  account: OverdraftAccount;
  periods?: OverdraftPeriod[];
}

export interface LoanRate {
  rate_monthly_bp: number;
  valid_from: string;
  installment_amount: number | null;
}

export interface Loan {
  owner_id?: string;
  id: string;
  principal: number | null;
  installment_amount: number | null;
  count: number;
  first_date: string | null;
  frequency: Frequency;
  drawn_on: string | null;
  tax_profile: TaxProfile;
  rates: LoanRate[];
  balance_snapshots: BalanceSnapshot[];
  early_close_fee_bp: number | null;
  /** Installments paid; in memory only, stored as "mark_paid" marker payments. */
  paid_count?: number;
}

export interface Obligation {
  owner_id?: string;
  id: string;
  kind: ObligationKind;
  name?: string;
  source_id: string | null;
  amount: number | null;
  first_date: string | null;
  frequency: Frequency;
  count: number | null;
  end_date?: string | null;
  billed_count?: number | null;
  /** In memory only: a recurring bill's occurrences due before this day are not asked for. */
  tracked_from?: string;
  /** In memory only: what was really paid on a varying bill's past occurrences, by scheduled date. */
  paid_amounts?: Readonly<Record<string, number>>;
}

export interface PersonalDebt {
  id: string;
  counterparty?: string;
  unit: DebtUnit;
  principal: number;
  open_ended: boolean;
  installment_amount?: number | null;
  count?: number | null;
  first_date?: string;
  frequency?: 'monthly';
  interest_rate_bp?: number | null;
}

export interface DebtPayment {
  id?: string;
  paid_on: string;
  amount: number;
  item_number?: number;
}

export interface PersonalDebtEntry {
  owner_id?: string;
  debt: PersonalDebt;
  payments?: DebtPayment[];
}

export interface Payment {
  id: string;
  target_type: TargetType;
  target_id: string;
  paid_on: string;
  kind: PaymentKind;
  amount: number | null;
  reverses?: string;
  device_id?: string;
  user_id?: string;
}

export interface FxRate {
  unit: FxUnit;
  rate_try: number;
  as_of: string;
  source: 'user' | 'auto';
  source_ref?: string;
}

export interface CustomHoliday {
  date: string;
  name?: string;
  closes_banks: boolean;
}

export interface Portfolio {
  owners?: Owner[];
  cards?: CardEntry[];
  overdrafts?: OverdraftEntry[];
  loans?: Loan[];
  obligations?: Obligation[];
  personal_debts?: PersonalDebtEntry[];
  payments?: Payment[];
  fx_rates?: FxRate[];
  custom_holidays?: CustomHoliday[];
}

export interface StatementHistoryEntry {
  period_end: string | null;
  statement_amount: number | null;
  minimum_amount: number | null;
  due_date: string | null;
  /** Empty for a statement logged only when it was replaced (its entry day is unknown). */
  entered_at: string;
  entered_by?: EnteredBy;
}

/** Display data and bookkeeping of one record; unknown fields travel with the label. */
export interface Label {
  name?: string;
  bank_id?: string;
  bank?: string;
  color?: string;
  last4?: string;
  gradient?: string;
  program?: string;
  network?: CardNetwork;
  category?: string;
  degisken?: boolean;
  kmh_limit?: number | null;
  archived?: boolean;
  updated_at?: string;
  /** The day the record was entered; absent for records older than this field. */
  added_on?: string;
  silindi?: string;
  silindiIle?: string;
  ekstreler?: StatementHistoryEntry[];
  unit_id?: string;
  [key: string]: unknown;
}

export interface AppData {
  portfolio: Portfolio;
  labels: Record<string, Label>;
}

/** A payable occurrence, named by its kind and parts. */
export type ItemKey =
  | { kind: 'card'; source_id: string; month: string }
  | { kind: 'installment'; id: string; n: number }
  | { kind: 'recurring'; id: string; date: string }
  | { kind: 'overdraft'; source_id: string; date: string };
