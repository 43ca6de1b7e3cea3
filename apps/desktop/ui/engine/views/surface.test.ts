import { expect, it } from 'vitest';
import * as engine from '../index';
import type {
  ActivityEvent,
  CalendarMonth,
  CalendarRow,
  DayGroup,
  DetailModel,
  OverviewModel,
  PaymentRow,
  PeriodSummary,
  SearchEntry,
  StatementCut,
  StatementEntryRow,
  BillStats,
} from '../index';

// Compiles only while the screen-model types stay reachable through the engine's front door.
export type EngineViewTypes = [
  ActivityEvent,
  CalendarMonth,
  CalendarRow,
  DayGroup,
  DetailModel,
  OverviewModel,
  PaymentRow,
  PeriodSummary,
  SearchEntry,
  StatementCut,
  StatementEntryRow,
  BillStats,
];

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
  const missing = OPERATIONS.filter(
    (name) => typeof (engine as Record<string, unknown>)[name] !== 'function',
  );
  expect(missing).toEqual([]);
});
