import { withVariableBills } from '../engine/portfolio';
import { ALL_OWNERS, filterByOwner, visiblePortfolio } from '../engine/state';
/** What the screens show: no archived records, varying bills estimated, one owner or all. */
export function shownData(data, ctx, sahip) {
    const gorunen = withVariableBills({ ...data, portfolio: visiblePortfolio(data) }, ctx);
    return sahip === ALL_OWNERS
        ? gorunen
        : { ...gorunen, portfolio: filterByOwner(gorunen.portfolio, sahip) };
}
