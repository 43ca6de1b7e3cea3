import { AdvisorPanel } from '../cards/AdvisorPanel';
import { SuggestionsPanel } from '../suggestions/SuggestionsPanel';
/** Panels of the Today screen that other screens provide: the advisor and the suggestions. */
export const TODAY_PANELS = {
    advisor: AdvisorPanel,
    suggestions: SuggestionsPanel,
};
