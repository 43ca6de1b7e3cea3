export { chargeDateInMonth, chargeDatesBetween, interestPeriodStart } from './charges';
export { overdraftInterest } from './interest';
export { overdraftMonthItem, balanceAt, payIntoAccount, overdraftMonthPart, overdraftTotalPart, } from './account';
