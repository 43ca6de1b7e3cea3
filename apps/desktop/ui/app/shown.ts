import type { AppData } from '../engine/model';
import { withVariableBills } from '../engine/portfolio';
import type { CalcContext } from '../engine/rules';
import { ALL_OWNERS, filterByOwner, visiblePortfolio } from '../engine/state';

/** What the screens show: no archived records, varying bills estimated, one owner or all. */
export function shownData(data: AppData, ctx: CalcContext, sahip: string): AppData {
  const gorunen = withVariableBills({ ...data, portfolio: visiblePortfolio(data) }, ctx);
  return sahip === ALL_OWNERS
    ? gorunen
    : { ...gorunen, portfolio: filterByOwner(gorunen.portfolio, sahip) };
}
