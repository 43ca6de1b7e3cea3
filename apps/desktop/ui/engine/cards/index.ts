export {
  isSupplementary,
  sortedStatements,
  lastStatement,
  lastUndatedStatement,
  statementsInMonth,
  statementBefore,
  statementTarget,
  periodTarget,
  periodsAroundToday,
  cardTargets,
} from './statements';
export {
  termsForMonth,
  dueRuleForMonth,
  statementDateInMonth,
  dueDateFor,
  shiftedDueDate,
} from './terms';
export type { DueRuleValue } from './terms';
export { currentPeriod, suggestedPeriod, nextStatementDate } from './periods';
export { estimateMinimum, statementMinimum } from './minimum';
export type { MinimumEstimate, MinimumOptions } from './minimum';
export { effectiveCard, remainingInstallments } from './effective';
export { openCredit, openCredits, carriedCredit } from './credit';
export type { OpenCredit } from './credit';
export { statementView, cardPeriodItem } from './items';
export type { StatementView, CardPeriodItem, PeriodBasis, SettlementFields } from './items';
export { cardDebt, limitUsage, limitTotals, sumLimits } from './debt';
export type { CardDebt, LimitUsage, LimitTotals } from './debt';
export {
  currentCardItem,
  suggestedStatementDate,
  proposedDueDate,
  proposedMinimum,
} from './current';
export { duePreview, duePreviewText, type DuePreview } from './duePreview';
