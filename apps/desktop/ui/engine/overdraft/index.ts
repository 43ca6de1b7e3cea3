export { chargeDateInMonth, chargeDatesBetween, interestPeriodStart } from './charges';
export { overdraftInterest } from './interest';
export type { InterestInput, InterestSegment, OverdraftInterest } from './interest';
export {
  overdraftMonthItem,
  balanceAt,
  payIntoAccount,
  overdraftMonthPart,
  overdraftTotalPart,
} from './account';
export type { OverdraftMonthItem, AccountBalance } from './account';
