import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import './today.css';
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { longDateText, overviewModel, todayModel } from '../../engine';
import { CardDeck } from './CardDeck';
import { CutsPanel } from './CutsPanel';
import { DueBlock } from './DueBlock';
import { FirstSteps } from './FirstSteps';
import { MonthsPanel } from './MonthsPanel';
import { TODAY_PANELS } from './slots';
import { SummaryPanel } from './SummaryPanel';
import { UpcomingPanel } from './UpcomingPanel';
export function TodayScreen() {
    const { aktif, ctx } = useApp();
    const model = useMemo(() => todayModel(aktif, ctx), [aktif, ctx]);
    const overview = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
    const { advisor: Advisor, suggestions: Suggestions } = TODAY_PANELS;
    return (_jsxs("div", { className: "ekran bugun-ekrani", children: [_jsxs("header", { className: "ekran-baslik", children: [_jsx("h1", { children: "Bug\u00FCn" }), _jsx("p", { className: "soluk", children: longDateText(ctx.today) })] }), _jsx(FirstSteps, {}), _jsxs("div", { className: "satir-izgara hero", children: [_jsx(DueBlock, { model: model }), _jsx(CardDeck, { cards: model.cards })] }), _jsxs("div", { className: `satir-izgara ${Advisor ? 'iki' : 'tek'}`, children: [Advisor && _jsx(Advisor, { model: model }), _jsx(SummaryPanel, { model: model, overview: overview })] }), _jsxs("div", { className: `satir-izgara ${Suggestions ? 'iki' : 'tek'}`, children: [_jsx(UpcomingPanel, {}), Suggestions && _jsx(Suggestions, { model: model })] }), _jsxs("div", { className: "satir-izgara iki", children: [_jsx(CutsPanel, {}), _jsx(MonthsPanel, { model: model })] })] }));
}
