import { expect, it } from 'vitest';
import * as engine from '../index';

// Screens and release checks reach the debt operations through the engine's one entry point.
const OPERATIONS = [
  // cards
  'isSupplementary',
  'sortedStatements',
  'lastStatement',
  'lastUndatedStatement',
  'statementsInMonth',
  'statementBefore',
  'statementTarget',
  'termsForMonth',
  'dueRuleForMonth',
  'statementDateInMonth',
  'dueDateFor',
  'shiftedDueDate',
  'currentPeriod',
  'suggestedPeriod',
  'nextStatementDate',
  'estimateMinimum',
  'statementMinimum',
  'statementView',
  'cardPeriodItem',
  'effectiveCard',
  'remainingInstallments',
  'cardDebt',
  'limitUsage',
  'limitTotals',
  'currentCardItem',
  'suggestedStatementDate',
  'openCredit',
  // loans
  'taxMultiplier',
  'effectiveMonthlyRate',
  'annuityPayment',
  'monthInterest',
  'stepDate',
  'installmentSchedule',
  'loanView',
  'loanPaidCount',
  'earlyCloseCost',
  'obligationSchedule',
  'occurrenceRemaining',
  // personal debts
  'rateOnOrBefore',
  'firstRateAfter',
  'convertToTry',
  'debtInstallmentAmounts',
  'personalDebtView',
  'personalDebtCost',
  'rateText',
  'payDebt',
  'personalDebtMonthParts',
  'personalDebtTotalPart',
  // overdraft accounts
  'chargeDateInMonth',
  'chargeDatesBetween',
  'interestPeriodStart',
  'overdraftInterest',
  'overdraftMonthItem',
  'balanceAt',
  'payIntoAccount',
  'overdraftMonthPart',
  'overdraftTotalPart',
];

it('exports every debt operation from the engine entry point', () => {
  const missing = OPERATIONS.filter(
    (name) => typeof (engine as Record<string, unknown>)[name] !== 'function',
  );
  expect(missing).toEqual([]);
});
