// The Today computation on a large generated portfolio. Run: npx tsx bench/portfolio.ts
import { makeContext } from '../engine/rules';
import { costRanking, monthView, monthsProjection, todayAgenda, totalDebt, } from '../engine/portfolio';
import { DEMO_TODAY, demoData } from '../demo/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';
import { describePortfolio, scenarios, timeEach } from './timing';
/** The portfolio answers of the Today screen. */
function todaySet({ portfolio }, ctx) {
    todayAgenda(portfolio, ctx);
    totalDebt(portfolio, ctx);
    monthsProjection(portfolio, ctx);
    monthView(portfolio, ctx.today.slice(0, 7), ctx);
}
const data = generatePortfolio();
describePortfolio(data.portfolio);
scenarios('Today answers', data, GENERATED_TODAY, todaySet);
const cold = (label, fn) => timeEach(label, 7, () => structuredClone(data), (d) => fn(d, makeContext(GENERATED_TODAY)));
cold('todayAgenda, cold', (d, ctx) => todayAgenda(d.portfolio, ctx));
cold('totalDebt, cold', (d, ctx) => totalDebt(d.portfolio, ctx));
cold('monthsProjection 12 months, cold', (d, ctx) => monthsProjection(d.portfolio, ctx));
cold('costRanking, cold', (d, ctx) => costRanking(d.portfolio, ctx));
console.log('demonstration portfolio:');
scenarios('  Today answers', demoData(), DEMO_TODAY, todaySet, { cold: 15, warm: 15 });
