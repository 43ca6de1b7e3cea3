import { expect, it } from 'vitest';
import * as engine from '../index';
const OPERATIONS = [
    'calendarRows',
    'dayGroup',
    'groupByDay',
    'calendarMonth',
    'olderOverdueCardRows',
    'upcomingDays',
    'calendarRange',
    'rowFilter',
    'filterDayGroup',
    'statementCuts',
    'groupOf',
    'groupTotals',
    'periodSummary',
    'paymentList',
    'filterPaymentList',
    'searchNormalize',
    'overviewModel',
    'detailModel',
    'activityEvents',
    'searchIndex',
    'searchResults',
    'billStats',
    'billsSummary',
    'findPayableItem',
    'statementEntryList',
    'filterStatementEntryList',
];
it('exports every screen-model operation from the engine', () => {
    const missing = OPERATIONS.filter((name) => typeof engine[name] !== 'function');
    expect(missing).toEqual([]);
});
