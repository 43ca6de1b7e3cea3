export { monthParts, monthView } from './month';
export { totalParts, totalDebt } from './total';
export { heavyMonths } from './heavy';
export { monthsProjection } from './projection';
export { dueList, todayAgenda } from './agenda';
export { billPaidInMonth, variableBillAmount, withVariableBills, effectiveStatus, monthMinimumTotals, } from './variable';
export { adviseCard, exclusionText, EXCLUSION_TEXTS } from './advisor';
export { costRanking, rateInForce } from './cost';
export { targetOfRef } from './ledger';
