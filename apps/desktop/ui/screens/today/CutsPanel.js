import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { effectiveCard, isSupplementary, nextStatementDate, recordGradient, relativeDaysText, shortDateText, } from '../../engine';
import { Empty, Panel } from '../kit';
const SHOWN = 5;
export function CutsPanel() {
    const { aktif, ctx, open } = useApp();
    const cuts = useMemo(() => {
        const { portfolio, labels } = aktif;
        const list = [];
        for (const entry of portfolio.cards ?? []) {
            const account = entry.account;
            if (account.inactive || isSupplementary(account))
                continue;
            const date = nextStatementDate(effectiveCard(portfolio, entry), ctx.today);
            if (!date)
                continue;
            const id = account.source_id;
            list.push({
                id,
                name: labels[id]?.name || id,
                date,
                gradient: recordGradient(labels[id], 'card'),
            });
        }
        return list.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0)).slice(0, SHOWN);
    }, [aktif, ctx]);
    return (_jsx(Panel, { title: "Hesap kesimleri", className: "kesimler", children: cuts.length === 0 ? (_jsx(Empty, { text: "Kesim g\u00FCn\u00FC olan kart yok" })) : (_jsx("ul", { className: "satirlar", children: cuts.map((c) => (_jsx("li", { children: _jsxs("button", { type: "button", className: "satir", onClick: () => open({ type: 'detail', ref: c.id }), children: [_jsx("i", { className: "renk-nokta", style: { background: c.gradient }, "aria-hidden": "true" }), _jsx("span", { className: "satir-ad", children: c.name }), _jsx("span", { className: "soluk", children: shortDateText(c.date) }), _jsx("span", { className: "etiket bilgi", children: relativeDaysText(ctx.today, c.date) })] }) }, c.id))) })) }));
}
