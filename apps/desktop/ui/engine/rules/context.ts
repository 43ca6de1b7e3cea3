import type { DateText } from '../core';
import type { CustomHoliday, Portfolio } from '../model';
import { TR_RULES } from './tr';
import type { RulesPackage } from './types';

/** What every engine computation receives: today's date, the country rules and the user's closed days. */
export interface CalcContext {
  today: DateText;
  rules: RulesPackage;
  custom_holidays?: readonly CustomHoliday[];
}

export function makeContext(today: DateText, rules: RulesPackage = TR_RULES): CalcContext {
  return { today, rules };
}

/** The context of a computation that starts from a whole portfolio: its own closed days added. */
export function withPortfolioHolidays(ctx: CalcContext, portfolio: Portfolio): CalcContext {
  return { ...ctx, custom_holidays: portfolio.custom_holidays ?? [] };
}
