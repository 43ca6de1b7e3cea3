export type { Fraction } from './fraction';
export { taxMultiplier, effectiveMonthlyRate } from './tax';
export type { TaxMultiplier, EffectiveRate } from './tax';
export { annuityPayment, monthInterest, installmentDeviates } from './annuity';
export { stepDate, installmentSchedule, obligationSchedule, occurrenceRemaining } from './schedule';
export type { ScheduleItem, ScheduleInput, Occurrence } from './schedule';
export { loanView, loanPaidCount, earlyCloseCost } from './loan';
export type {
  LoanView,
  LoanSegment,
  AmortisationRow,
  RemainingPrincipal,
  RemainingSource,
  AmountAndStatus,
} from './loan';
