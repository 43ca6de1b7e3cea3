export { rateOnOrBefore, firstRateAfter, convertToTry, rateText } from './fx';
export type { Conversion } from './fx';
export {
  debtInstallmentAmounts,
  personalDebtView,
  personalDebtCost,
  personalDebtMonthParts,
  personalDebtTotalPart,
  payDebt,
} from './debt';
export type { DebtItem, PersonalDebtView, PersonalDebtCost, DebtPaymentInput } from './debt';
