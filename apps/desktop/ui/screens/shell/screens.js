import { ActivityScreen } from '../activity/ActivityScreen';
import { CalendarScreen } from '../calendar/CalendarScreen';
import { AnalysisScreen } from '../analysis/AnalysisScreen';
import { CardsScreen } from '../cards/CardsScreen';
import { PaymentsScreen } from '../payments/PaymentsScreen';
import { TodayScreen } from '../today/TodayScreen';
/** The screen of each main tab. */
export const SCREENS = {
    bugun: TodayScreen,
    borclar: PaymentsScreen,
    kartlar: CardsScreen,
    takvim: CalendarScreen,
    analiz: AnalysisScreen,
    hareketler: ActivityScreen,
};
