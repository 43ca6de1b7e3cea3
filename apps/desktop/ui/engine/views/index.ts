export { searchNormalize } from './normalize';
export { KIND_GROUPS, groupOf, groupTotals, totalsPart } from './groups';
export type { GroupId, GroupTotal } from './groups';
export { calendarRows, olderOverdueCardRows } from './rows';
export type { CalendarRow } from './rows';
export { dayGroup, groupByDay, rowFilter, filterDayGroup } from './days';
export type { DayGroup, StatusFilter } from './days';
export {
  calendarMonth,
  upcomingDays,
  calendarRange,
  statementCuts,
  periodSummary,
} from './calendar';
export type {
  CalendarMonth,
  DayList,
  RangeFilter,
  StatementCut,
  SummaryPeriod,
  PeriodSummary,
} from './calendar';
export {
  calendarAgenda,
  calendarGrid,
  calendarUpcoming,
  compactTotalText,
  daySummaryText,
  dayWeekdayText,
  loadShade,
  mondayOf,
  monthDefaultDay,
  monthTitleText,
  rangeTitleText,
  rowOwners,
  rowTexts,
  shiftLines,
  showsCuts,
} from './calendarView';
export type {
  CalendarCell,
  CalendarFilter,
  CalendarGrid,
  CalendarList,
  GridView,
  ListDay,
  RowTexts,
} from './calendarView';
export { paymentList, filterPaymentList } from './payments';
export type { PaymentRow, PaymentListFilter } from './payments';
export { overviewModel } from './overview';
export type {
  OverviewModel,
  OverviewCardRow,
  CardSummary,
  OverviewGroup,
  OverviewRow,
} from './overview';
export { activityEvents } from './activity';
export type { ActivityEvent, ActivityType } from './activity';
export { billStats, billsSummary } from './bills';
export type { BillStats, BillMonth, BillsSummary } from './bills';
export { detailModel } from './detail';
export type { DetailModel, InfoRow, NextPayment, LimitView, Suggestion, EditKind } from './detail';
export { searchIndex, searchResults } from './search';
export type { SearchEntry, SearchGroup, SearchResultGroup } from './search';
export { findPayableItem } from './payable';
export type { PayableItemModel } from './payable';
export { statementEntryList, filterStatementEntryList } from './statementEntry';
export type { StatementEntryRow } from './statementEntry';
export type { AnalysisModel } from './analysis';
export type { HistoryRow, StatementHistoryRow } from './histories';
export { todayModel } from './today';
export type { TodayModel, TodayItem, TodayDay, TodayCard, TodayMonth } from './today';
export { dueReminders, shownToday } from './reminders';
export type { Reminder, ReminderWhen, ShownReminders } from './reminders';
export { advisorModel, cutDayTable, readAmount, withTaxProfile } from './cutDays';
export type { AdvisorInput, AdvisorModel, AdvisorOptionRow, CutDayGroup, CutDayRow } from './cutDays';
export { changeText, debtTrend, ownerUsage, trendLine } from './trend';
export type { OwnerUsage, TrendPoint } from './trend';
export { payFormModel, paySubmit, applyPaySubmission, reverseSubmission, undoHistoryPayment } from './payForm';
export type { PayChoice, PayChoiceId, PayFormModel, PaySubmission, PaySubmitResult } from './payForm';
export { openPayModel, openPayAfterText, openPaySubmit, wholeBalanceText } from './openPay';
export type { OpenPayModel, OpenPayResult } from './openPay';
export { statementFormModel, suggestedDue, suggestedDueHint, repeatsPeriod, minimumHint, statementSubmit } from './statementForm';
export type { StatementFormModel, StatementInput, StatementErrors, StatementSubmit } from './statementForm';
export { rateFormSubmit, limitFormSubmit, fxFormSubmit, fxFormTitle, archiveQuestion, deleteQuestion, billColumns, billRiseText } from './detailForms';
export type { BillColumn } from './detailForms';
export { oneriler } from './suggestions';
export type { Oneri, OneriEylem, OneriHedef, OneriTur } from './suggestions';
export {
  emptyCardRow,
  cardRowCounts,
  bulkCardSubmit,
  bulkStatementRows,
  withStatementDate,
  statementRowCounts,
  bulkStatementSubmit,
} from './setupTables';
export type { BulkCardRow, BulkStatementRow, BulkSubmit, RowError } from './setupTables';
