// Every portfolio-wide answer shifts dates with the user's own closed days as well.
import type { CustomHoliday, Portfolio } from '../model';
import type { CalcContext } from '../rules';
import { sameItems } from './memo';

const NO_HOLIDAYS: readonly CustomHoliday[] = Object.freeze([]);
const KNOWN_LIMIT = 16;
// The contexts handed out, newest first: the same day, rules and closed days give the same
// object, which is what answers are kept under.
let known: CalcContext[] = [];

/** The context with the portfolio's own closed days, one object per day, rules and closed days. */
export function portfolioContext(ctx: CalcContext, portfolio: Portfolio): CalcContext {
  const holidays = ctx.custom_holidays ?? portfolio.custom_holidays ?? NO_HOLIDAYS;
  const found = known.find(
    (k) =>
      k.today === ctx.today &&
      k.rules === ctx.rules &&
      sameItems(k.custom_holidays as readonly CustomHoliday[], holidays),
  );
  if (found) return found;
  // Another day with the same closed days shares their list: schedules are kept under it.
  const same = known.find(
    (k) =>
      k.rules === ctx.rules && sameItems(k.custom_holidays as readonly CustomHoliday[], holidays),
  );
  const made: CalcContext = {
    today: ctx.today,
    rules: ctx.rules,
    custom_holidays: same ? same.custom_holidays : holidays,
  };
  known = [made, ...known.slice(0, KNOWN_LIMIT - 1)];
  return made;
}

/** Ids of the card and of the supplementary cards that pay into it. */
export function cardPayers(portfolio: Portfolio, sourceId: string): Set<string> {
  const payers = new Set([sourceId]);
  for (const c of portfolio.cards ?? []) {
    if (c.account.parent_card_id === sourceId) payers.add(c.account.source_id);
  }
  return payers;
}
