// The screen models on the large generated portfolio. Run: npx tsx bench/views.ts
import { makeContext } from '../engine/rules';
import { calendarMonth, calendarRows, overviewModel, paymentList, periodSummary, searchIndex, upcomingDays, statementCuts, todayModel, } from '../engine/views';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';
import { describePortfolio, scenarios, timeEach } from './timing';
/** What the Today screen reads. */
function todaySet(data, ctx) {
    todayModel(data, ctx);
    overviewModel(data, ctx);
    calendarRows(data, ctx, ctx.today.slice(0, 7));
    periodSummary(data, ctx, 'hafta');
    upcomingDays(data, ctx, 6);
    statementCuts(data, ctx.today, '2026-12-31');
}
const data = generatePortfolio();
describePortfolio(data.portfolio);
scenarios('Today set', data, GENERATED_TODAY, todaySet);
// Each model on its own, cold.
const cold = (label, fn) => timeEach(label, 5, () => structuredClone(data), (d) => fn(d, makeContext(GENERATED_TODAY)));
cold('todayModel, cold', (d, ctx) => todayModel(d, ctx));
cold('overviewModel, cold', (d, ctx) => overviewModel(d, ctx));
cold('calendarMonth, cold', (d, ctx) => calendarMonth(d, ctx, '2026-11'));
cold('paymentList 185 days, cold', (d, ctx) => paymentList(d, ctx));
cold('searchIndex, cold', (d, ctx) => searchIndex(d, ctx));
// The demonstration portfolio, the size of a typical user's data.
console.log('demonstration portfolio:');
scenarios('  Today set', demoData(), DEMO_TODAY, todaySet, { cold: 15, warm: 15 });
