import type { AppData } from '../engine/model';
import { brokenRecords, figures, withoutBroken, type BrokenRecord } from '../engine/portfolio';
import type { CalcContext } from '../engine/rules';
import { ALL_OWNERS, filterByOwner, visiblePortfolio } from '../engine/state';

/** Every record with its varying bills estimated: the one source of amounts for every view. */
export const figuresData = (data: AppData, ctx: CalcContext): AppData => figures(data, ctx);

/** The records the engine cannot compute, and the data the views compute without them. */
export function computable(data: AppData, ctx: CalcContext): { broken: BrokenRecord[]; data: AppData } {
  const broken = brokenRecords(data, ctx);
  return { broken, data: withoutBroken(data, broken) };
}

/** The figures the lists show: no archived records, one owner or all. */
export function shownFrom(figures: AppData, sahip: string): AppData {
  const gorunen = { ...figures, portfolio: visiblePortfolio(figures) };
  return sahip === ALL_OWNERS
    ? gorunen
    : { ...gorunen, portfolio: filterByOwner(gorunen.portfolio, sahip) };
}

/** What the screens show: no archived records, varying bills estimated, one owner or all. */
export function shownData(data: AppData, ctx: CalcContext, sahip: string): AppData {
  return shownFrom(figuresData(computable(data, ctx).data, ctx), sahip);
}
