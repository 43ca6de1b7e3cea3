export { rateOnOrBefore, firstRateAfter, convertToTry, rateText } from './fx';
export { debtInstallmentAmounts, personalDebtView, personalDebtCost, personalDebtMonthParts, personalDebtTotalPart, payDebt, } from './debt';
