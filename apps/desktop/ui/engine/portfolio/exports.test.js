import { expect, it } from 'vitest';
import * as engine from '../index';
// Screens and release checks reach the portfolio-wide answers through the engine's one entry point.
const OPERATIONS = [
    'monthParts',
    'monthView',
    'totalParts',
    'totalDebt',
    'monthsProjection',
    'heavyMonths',
    'dueList',
    'todayAgenda',
    'billPaidInMonth',
    'variableBillAmount',
    'withVariableBills',
    'effectiveStatus',
    'monthMinimumTotals',
    'adviseCard',
    'exclusionText',
    'costRanking',
    'TotalsError',
];
it('exports every portfolio operation from the engine', () => {
    const surface = engine;
    expect(OPERATIONS.filter((name) => typeof surface[name] !== 'function')).toEqual([]);
    expect(engine.EXCLUSION_TEXTS.insufficient_limit).toBe('limit yetmiyor');
});
