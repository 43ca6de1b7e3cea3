import type { ComponentType } from 'react';
import type { TodayModel } from '../../engine';
import { AdvisorPanel } from '../cards/AdvisorPanel';
import { SuggestionsPanel } from '../suggestions/SuggestionsPanel';

/** Panels of the Today screen that other screens provide: the advisor and the suggestions. */
export const TODAY_PANELS: {
  advisor?: ComponentType<{ model: TodayModel }>;
  suggestions?: ComponentType<{ model: TodayModel }>;
} = {
  advisor: AdvisorPanel,
  suggestions: SuggestionsPanel,
};
