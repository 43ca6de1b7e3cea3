// The Today computation on a large generated portfolio. Run: npx tsx bench/portfolio.ts
import { makeContext } from '../engine/rules';
import { costRanking, monthsProjection, todayAgenda, totalDebt } from '../engine/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';
import { describePortfolio, time } from './timing';

const data = generatePortfolio();
const { portfolio } = data;
const ctx = makeContext(GENERATED_TODAY);

describePortfolio(portfolio);
time('todayAgenda', 10, () => todayAgenda(portfolio, ctx));
time('totalDebt', 10, () => totalDebt(portfolio, ctx));
time('monthsProjection, 12 months', 5, () => monthsProjection(portfolio, ctx));
time('costRanking', 10, () => costRanking(portfolio, ctx));
