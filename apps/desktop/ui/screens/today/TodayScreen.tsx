import './today.css';
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { longDateText, overviewModel, todayModel, type TodayModel } from '../../engine';
import { CardDeck } from './CardDeck';
import { CutsPanel } from './CutsPanel';
import { DueBlock } from './DueBlock';
import { FirstSteps } from './FirstSteps';
import { MonthsPanel } from './MonthsPanel';
import { TODAY_PANELS } from './slots';
import { SummaryPanel } from './SummaryPanel';
import { UpcomingPanel } from './UpcomingPanel';

export function TodayScreen() {
  const { aktif, ctx, ilkBoyama } = useApp();
  const model = useMemo(() => todayModel(aktif, ctx), [aktif, ctx]);
  return (
    <div className="ekran bugun-ekrani">
      <header className="ekran-baslik">
        <h1>Bugün</h1>
        <p className="soluk">{longDateText(ctx.today)}</p>
      </header>
      <FirstSteps />
      <div className="satir-izgara hero">
        <DueBlock model={model} />
        <CardDeck cards={model.cards} />
      </div>
      {/* At start the heading and the week come first; the rest follows the first paint. */}
      {ilkBoyama ? <Rest model={model} /> : <div className="bugun-gelecek" aria-busy="true" />}
    </div>
  );
}

function Rest({ model }: { model: TodayModel }) {
  const { aktif, ctx } = useApp();
  const overview = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
  const { advisor: Advisor, suggestions: Suggestions } = TODAY_PANELS;
  return (
    <>
      <div className={`satir-izgara ${Advisor ? 'iki' : 'tek'}`}>
        {Advisor && <Advisor model={model} />}
        <SummaryPanel model={model} overview={overview} />
      </div>
      <div className={`satir-izgara ${Suggestions ? 'iki' : 'tek'}`}>
        <UpcomingPanel />
        {Suggestions && <Suggestions model={model} />}
      </div>
      <div className="satir-izgara iki">
        <CutsPanel />
        <MonthsPanel model={model} />
      </div>
    </>
  );
}
