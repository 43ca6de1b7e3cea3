// The screen models on the large generated portfolio. Run: npx tsx bench/views.ts
import { makeContext } from '../engine/rules';
import { monthView, monthsProjection, todayAgenda, totalDebt } from '../engine/portfolio';
import {
  calendarMonth,
  calendarRows,
  overviewModel,
  paymentList,
  periodSummary,
  searchIndex,
  upcomingDays,
  statementCuts,
} from '../engine/views';
import { DEMO_TODAY, demoData } from '../client/demo/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';
import { describePortfolio, time } from './timing';

const data = generatePortfolio();
const { portfolio } = data;
const ctx = makeContext(GENERATED_TODAY);

describePortfolio(portfolio);
const projection = monthsProjection(portfolio, ctx);
time('overviewModel', 5, () => overviewModel(data, ctx));
time('  of which the portfolio answers it reads (agenda, total, projection, month)', 5, () => {
  todayAgenda(portfolio, ctx);
  totalDebt(portfolio, ctx);
  monthsProjection(portfolio, ctx);
  monthView(portfolio, '2026-11', ctx);
});
time('calendarMonth', 5, () => calendarMonth(data, ctx, '2026-11', projection));
time('  of which its month view', 5, () => monthView(portfolio, '2026-11', ctx));
time('paymentList, 185 days', 3, () => paymentList(data, ctx));
time('searchIndex', 3, () => searchIndex(data, ctx));
time(
  'Today screen (overview, week summary, next 7 days, next month rows, statement days)',
  3,
  () => {
    overviewModel(data, ctx);
    calendarRows(data, ctx, '2026-12');
    periodSummary(data, ctx, 'hafta');
    upcomingDays(data, ctx, 6);
    statementCuts(data, ctx.today, '2026-12-31');
  },
);

// The same screens on the demonstration portfolio, the size of a typical user's data.
const demo = demoData();
const demoCtx = makeContext(DEMO_TODAY);
console.log('demonstration portfolio:');
time('  overviewModel', 10, () => overviewModel(demo, demoCtx));
time('  calendarMonth', 10, () => calendarMonth(demo, demoCtx, '2026-11'));
time('  paymentList, 185 days', 10, () => paymentList(demo, demoCtx));
time('  searchIndex', 10, () => searchIndex(demo, demoCtx));
