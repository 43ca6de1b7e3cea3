export { monthParts, monthView } from './month';
export type { MonthView } from './month';
export { totalParts, totalDebt } from './total';
export type { TotalDebt } from './total';
export { heavyMonths } from './heavy';
export type { HeavyMonths, HeavyMonthsInput } from './heavy';
export { monthsProjection } from './projection';
export type { MonthsProjection, ProjectionOptions, ProjectionAssumption } from './projection';
export { dueList, todayAgenda } from './agenda';
export type { DueItem, DueList, StatementGap, TodayAgenda } from './agenda';
export {
  billPaidInMonth,
  variableBillAmount,
  withVariableBills,
  figures,
  effectiveStatus,
  monthMinimumTotals,
} from './variable';
export type { BillPaid } from './variable';
export { adviseCard, exclusionText, EXCLUSION_TEXTS } from './advisor';
export type {
  Advice,
  AdviceRequest,
  AdviceOption,
  AdviceExclusion,
  ExclusionReason,
} from './advisor';
export { costRanking, rateInForce } from './cost';
export type { CostEntry, CostKind, CostReason, CostRanking } from './cost';
export { targetOfRef } from './ledger';
export { overdueSearchStart } from './earliest';
export { brokenRecords, withoutBroken, type BrokenRecord } from './broken';
