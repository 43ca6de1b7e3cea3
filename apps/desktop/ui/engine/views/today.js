// The Today screen's model: the agenda with varying bills counted as estimates, the week by
// day, the cards with their next payment, and the coming twelve months.
import { displayName } from '../state/records';
import { addDays, addMonths, monthOf } from '../core';
import { bankChip, recordGradient } from '../catalog';
import { lastStatement } from '../cards';
import { totals } from '../payments';
import { effectiveStatus, monthMinimumTotals, monthView, monthsProjection, todayAgenda, } from '../portfolio';
import { withPortfolioHolidays } from '../rules';
import { DEFAULT_OWNER } from '../state';
import { makeLookup } from './lookup';
import { calendarRows, kindLabel } from './rows';
/** "Taksit <n>/<count>" for an installment item of a loan or installment purchase. */
function typeLabel(data, item) {
    if ((item.kind === 'loan' || item.kind === 'installment') &&
        item.item_ref.startsWith('installment|')) {
        const record = (data.portfolio.loans ?? []).find((l) => l.id === item.ref) ??
            (data.portfolio.obligations ?? []).find((o) => o.id === item.ref);
        const n = item.item_ref.slice(item.item_ref.lastIndexOf('|') + 1);
        if (record?.count != null)
            return `Taksit ${n}/${record.count}`;
    }
    return kindLabel(item.kind);
}
export function todayModel(data, calc) {
    const { portfolio, labels } = data;
    const ctx = calc.custom_holidays ? calc : withPortfolioHolidays(calc, portfolio);
    const today = ctx.today;
    const agenda = todayAgenda(portfolio, ctx);
    const look = makeLookup(data, ctx);
    const varying = (d) => ({
        ...d,
        status: effectiveStatus(labels, d.kind, d.ref, d.status),
    });
    // Listed field by field: V8 is slow to add fields after a spread.
    const named = (d) => ({
        ref: d.ref,
        kind: d.kind,
        item_ref: d.item_ref,
        due_date: d.due_date,
        amount: d.amount,
        status: d.status,
        name: displayName(data, d.ref),
        typeLabel: typeLabel(data, d),
        label: labels[d.ref] ?? null,
    });
    const weekItems = agenda.week.items.map(varying);
    const overdueItems = agenda.overdue.map(varying);
    const view = {
        ...agenda,
        week: { ...agenda.week, items: weekItems, total: totals(weekItems) },
        overdue: overdueItems,
        month_minimum: monthMinimumTotals(labels, monthView(portfolio, monthOf(today), ctx).parts),
    };
    const week = weekItems.map(named);
    const overdue = overdueItems.map(named);
    const days = Array.from({ length: 7 }, (_, i) => {
        const date = addDays(today, i);
        const items = week.filter((w) => w.due_date === date);
        return { date, today: i === 0, hasItems: items.length > 0, items };
    });
    const gapOf = new Map(agenda.statement_gaps.map((g) => [g.ref, g]));
    const waiting = agenda.statement_gaps.map((g) => ({
        ref: g.ref,
        name: displayName(data, g.ref),
        period: g.period,
        cut: g.cut,
    }));
    const month = monthOf(today);
    let rows = null;
    const upcomingCardRow = (id) => {
        rows ??= [...calendarRows(data, ctx, month), ...calendarRows(data, ctx, addMonths(month, 1))];
        return rows.find((r) => r.kind === 'card' &&
            r.ref === id &&
            r.date !== null &&
            r.date >= today &&
            r.durum !== 'paid' &&
            !r.reflectedOn);
    };
    const ownerNames = new Map((portfolio.owners?.length ? portfolio.owners : [DEFAULT_OWNER]).map((o) => [o.id, o.name]));
    const firstOwner = portfolio.owners?.[0]?.id ?? DEFAULT_OWNER.id;
    const cards = (portfolio.cards ?? []).map((entry) => {
        const id = entry.account.source_id;
        const label = labels[id] ?? null;
        const name = displayName(data, id);
        const next = (() => {
            const own = [...overdue, ...week].find((d) => d.kind === 'card' && d.ref === id);
            if (own)
                return { amount: own.amount, status: own.status, due: own.due_date };
            const row = upcomingCardRow(id);
            if (row)
                return { amount: row.amount, status: row.amountStatus, due: row.date };
            const scanned = look.scan.card(entry);
            const last = lastStatement(scanned.account);
            const period = last ? addMonths(monthOf(last.period_end), 1) : month;
            const item = scanned.period(period);
            return { amount: item.amount, status: item.status, due: item.due_date };
        })();
        return {
            id,
            name,
            owner: ownerNames.get(entry.owner_id ?? firstOwner) ?? '',
            bank: bankChip(label, name),
            program: label?.program ?? null,
            network: label?.network ?? null,
            last4: label?.last4 ?? null,
            gradient: recordGradient(label, 'card'),
            inactive: entry.account.inactive === true,
            amount: next.amount,
            amountStatus: next.status,
            due: next.due,
            waitingStatement: gapOf.has(id),
        };
    });
    const projection = monthsProjection(portfolio, ctx);
    const heavy = new Set(projection.heavy.heavy_indices);
    const chart = projection.months.map((m, i) => ({
        month: m.month,
        minimum: projection.minimums[i],
        heavy: heavy.has(i),
    }));
    return {
        view,
        week,
        overdue,
        days,
        waiting,
        cards,
        chart,
        normalMonth: projection.heavy.positive_median,
    };
}
