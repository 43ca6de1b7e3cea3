// The Analysis screen's year of total debt, and card usage per owner.
import { addMonths, daysInMonth, formatDate, monthOf, parseMonth, summaryText, } from '../core';
import { isSupplementary, sortedStatements, sumLimits } from '../cards';
import { loanView, obligationSchedule } from '../loans';
import { balanceAt } from '../overdraft';
import { personalDebtView } from '../personal';
import { activeOwners } from '../state';
import { answers, paidCountOf } from './answers';
import { isReflected } from './rows';
const FAR = '2100-01-01';
/** Total debt at the end of each month, from five months back to six ahead; today for this month. */
export function debtTrend(data, ctx) {
    const a = answers(data, ctx);
    const { look } = a;
    const { portfolio: p } = look;
    const today = look.ctx.today;
    const thisMonth = monthOf(today);
    const cardsNow = a.debt.parts
        .filter((x) => x.kind === 'card' && x.counted)
        .reduce((s, x) => s + (x.amount ?? 0), 0);
    const statements = (p.cards ?? [])
        .map((c) => look.effective(c.account.source_id))
        .filter((c) => !isSupplementary(c))
        .map((c) => sortedStatements(c).filter((s) => s.period_end));
    const dated = (amount, due) => ({ amount: amount ?? 0, due });
    const planned = [
        ...(p.loans ?? []).flatMap((loan) => loanView({ ...loan, paid_count: paidCountOf(look, loan) }, look.ctx).items.map((i) => dated(i.amount, i.due_date))),
        ...(p.obligations ?? [])
            .filter((o) => o.kind !== 'recurring' && !isReflected(look, o) && o.first_date)
            .flatMap((o) => obligationSchedule(o, FAR, look.ctx).map((i) => dated(i.amount, i.due_date))),
    ];
    const personal = (p.personal_debts ?? []).map((d) => {
        const view = personalDebtView(d.debt, d.payments ?? [], p.fx_rates ?? [], look.ctx);
        const ratio = d.debt.unit === 'TRY'
            ? 1
            : view.try_value != null && view.remaining_unit > 0
                ? view.try_value / view.remaining_unit
                : 0;
        return { remaining: view.remaining_unit, ratio, payments: d.payments ?? [] };
    });
    const at = (d) => {
        const past = d < today;
        let sum = 0;
        if (past) {
            for (const list of statements) {
                let latest = null;
                for (const s of list)
                    if (s.period_end <= d)
                        latest = s;
                sum += latest?.statement_amount ?? 0;
            }
        }
        else
            sum += cardsNow;
        for (const o of p.overdrafts ?? [])
            sum += balanceAt(o.account, past ? d : today).amount;
        for (const i of planned)
            if (i.due && i.due > d)
                sum += i.amount;
        for (const debt of personal) {
            const back = past
                ? debt.payments.filter((x) => x.paid_on > d).reduce((s, x) => s + x.amount, 0)
                : 0;
            sum += Math.round((debt.remaining + back) * debt.ratio);
        }
        return sum;
    };
    return Array.from({ length: 12 }, (_, i) => {
        const month = addMonths(thisMonth, i - 5);
        const { year, month: m } = parseMonth(month);
        const ref = i === 5 ? today : formatDate(year, m, daysInMonth(year, m));
        return { month, amount: at(ref), future: i > 5 };
    });
}
/** "değişmedi", "%20 azaldı" or "%5 arttı"; null when the base is not above zero. */
export function changeText(from, to) {
    if (!(from > 0))
        return null;
    const change = to / from - 1;
    const n = Math.round(Math.abs(change) * 100);
    if (n === 0)
        return 'değişmedi';
    return `%${n} ${change < 0 ? 'azaldı' : 'arttı'}`;
}
/** The "Gidişat" line: the last three months and, with the plans, six months on. */
export function trendLine(points) {
    const parts = [];
    const past = changeText(points[2].amount, points[5].amount);
    if (past)
        parts.push(`Son 3 ayda ${past}`);
    const ahead = changeText(points[5].amount, points[11].amount);
    if (ahead)
        parts.push(`planlı ödemelerle 6 ay sonra ${ahead}`);
    return parts.join(' · ');
}
/** Limit use of each active owner's main cards; owners without main cards are left out. */
export function ownerUsage(data, ctx) {
    const a = answers(data, ctx);
    const { look } = a;
    const main = (look.portfolio.cards ?? [])
        .map((c) => c.account.source_id)
        .filter((id) => !isSupplementary(look.effective(id)));
    const out = [];
    for (const owner of activeOwners(look.portfolio)) {
        const mine = main.filter((id) => look.ownerId(id) === owner.id);
        if (mine.length === 0)
            continue;
        const t = sumLimits(mine.map((id) => a.usages.usage(id)));
        out.push({
            id: owner.id,
            name: owner.name,
            color: owner.color || '#8c97b0',
            cards: mine.length,
            usage: t.used_bp == null ? null : Math.min(1, t.used_bp / 10000),
            available: summaryText(t.total_available, t.status === 'EXACT' ? 'exact' : 'estimated'),
            missingLimit: t.missing_limit_count,
        });
    }
    return out;
}
