import type { ComponentType } from 'react';
import { ActivityScreen } from '../activity/ActivityScreen';
import { CalendarScreen } from '../calendar/CalendarScreen';
import { CardsScreen } from '../cards/CardsScreen';
import { PaymentsScreen } from '../payments/PaymentsScreen';
import { TodayScreen } from '../today/TodayScreen';
import type { TabId } from './tabs';
import { TABS } from './tabs';
import { Empty } from '../kit';

function Upcoming({ id }: { id: TabId }) {
  const tab = TABS.find((t) => t.id === id)!;
  return (
    <div className="ekran">
      <header className="ekran-baslik">
        <h1>{tab.label}</h1>
      </header>
      <Empty text="Bu ekran bir sonraki sürümde geliyor." />
    </div>
  );
}

/** The screen of each main tab. */
export const SCREENS: Record<TabId, ComponentType> = {
  bugun: TodayScreen,
  borclar: PaymentsScreen,
  kartlar: CardsScreen,
  takvim: CalendarScreen,
  analiz: () => <Upcoming id="analiz" />,
  hareketler: ActivityScreen,
};
