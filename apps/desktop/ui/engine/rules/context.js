import { sameItems } from '../core';
import { TR_RULES } from './tr';
export function makeContext(today, rules = TR_RULES) {
    return { today, rules };
}
const NO_HOLIDAYS = Object.freeze([]);
const KNOWN_LIMIT = 16;
// The contexts handed out, newest first: the same day, rules and closed days give the same
// object, which is what answers are kept under.
let known = [];
/**
 * The context of a computation that starts from a whole portfolio: its own closed days added
 * (those already in the context stay), one object per day, rules and closed days.
 */
export function withPortfolioHolidays(ctx, portfolio) {
    const holidays = ctx.custom_holidays ?? portfolio.custom_holidays ?? NO_HOLIDAYS;
    const sameDays = (k) => k.rules === ctx.rules && sameItems(k.custom_holidays ?? NO_HOLIDAYS, holidays);
    const found = known.find((k) => k.today === ctx.today && sameDays(k));
    if (found)
        return found;
    // Another day with the same closed days shares their list: schedules are kept under it.
    const same = known.find(sameDays);
    const made = {
        today: ctx.today,
        rules: ctx.rules,
        custom_holidays: same ? same.custom_holidays : holidays,
    };
    known = [made, ...known.slice(0, KNOWN_LIMIT - 1)];
    return made;
}
