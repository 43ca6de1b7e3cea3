export { taxMultiplier, effectiveMonthlyRate } from './tax';
export { annuityPayment, monthInterest, installmentDeviates } from './annuity';
export { stepDate, installmentSchedule, monthHorizon, obligationSchedule, occurrenceRemaining, } from './schedule';
export { loanView, loanPaidCount, paidCountBy, earlyCloseCost } from './loan';
