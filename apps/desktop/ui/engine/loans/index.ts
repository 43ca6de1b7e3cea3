export type { Fraction } from './fraction';
export { taxMultiplier, effectiveMonthlyRate } from './tax';
export type { TaxMultiplier, EffectiveRate } from './tax';
export { annuityPayment, monthInterest, installmentDeviates } from './annuity';
export {
  stepDate,
  installmentSchedule,
  monthHorizon,
  obligationSchedule,
  occurrenceRemaining,
} from './schedule';
export type { ScheduleItem, ScheduleInput, Occurrence } from './schedule';
export { loanView, loanPaidCount, paidCountBy, earlyCloseCost } from './loan';
export type {
  LoanView,
  LoanSegment,
  AmortisationRow,
  RemainingPrincipal,
  RemainingSource,
  AmountAndStatus,
} from './loan';
