import { describe, expect, it } from 'vitest';
import * as engine from '../index';
const OPERATIONS = {
    money: ['MoneyError', 'checkMoney', 'checkAmount', 'divRound', 'toSafeNumber', 'mulDivRound', 'sumMoney', 'checkPaymentAmount'],
    calendar: [
        'parseDate', 'parseMonth', 'formatDate', 'formatMonth', 'daysInMonth', 'dayNumber', 'dateFromDayNumber', 'addDays',
        'daysBetween', 'weekday', 'clampedDate', 'addMonths', 'addMonthsToDate', 'monthOf', 'compareText', 'istanbulToday',
    ],
    texts: [
        'formatMoney', 'amountText', 'summaryText', 'fullText', 'unitAmountText', 'totalsText', 'percentText',
        'percentPlainText', 'longDateText', 'shortDateText', 'weekdayShortText', 'monthShortText', 'relativeDaysText',
    ],
    readers: ['parseDecimal', 'decimalToMinor', 'readAmountText', 'readRateText', 'readDateText', 'parseTryAmountField', 'parseRateField'],
    rules: ['TR_RULES', 'isBusinessDay', 'nextBusinessDay', 'shiftedDate', 'previousBusinessDay', 'holidaysBetween', 'latestValid'],
    payments: [
        'newPayment', 'markPaid', 'newReversal', 'dedupePayments', 'settleTarget', 'isItemPaid', 'totals', 'TotalsError',
        'rowStatus', 'paymentKindName', 'PAYMENT_KIND_NAMES',
    ],
};
describe('the engine front door', () => {
    it.each(Object.entries(OPERATIONS))('exports the %s operations', (_group, names) => {
        const missing = names.filter((n) => !(n in engine));
        expect(missing).toEqual([]);
    });
    it('carries the worked examples', () => {
        expect(engine.formatMoney(125_000_000, { style: 'compact' })).toBe('₺1,25 Mn');
        expect(engine.shiftedDate('2026-05-30', engine.makeContext('2026-11-14'))).toBe('2026-06-01');
    });
});
