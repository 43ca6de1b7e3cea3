// One pass over a portfolio, shared by every question asked of it on one day: the expensive
// per-debt work (effective cards and their credits, card periods, loan amortisations, obligation
// schedules, personal debt views) is done once and shared by every month and every screen.
//
// The scan of a portfolio is kept for the day; what each record needs is kept across scans by
// the record's identity and its payments' (see `ledger`), so after one payment only the debt
// it was made to is worked out again, and the sums over the portfolio.
import { addMonths, monthOf } from '../core';
import { cardDebt, cardPeriodItem, effectiveCard, openCredits, periodsAroundToday, periodTarget, statementTarget, } from '../cards';
import { loanView, monthHorizon, paidCountBy, obligationSchedule, } from '../loans';
import { parseItemRef } from '../model';
import { knownItemRef } from '../model/itemRef';
import { personalDebtView } from '../personal';
import { withPortfolioHolidays } from '../rules';
import { ledger } from './ledger';
import { cached, Kept, sameItems } from './memo';
// Kept whatever the day: effective accounts (by the record and the records linked to it), the
// statement targets of each card, its statements' payments and credits (by those payments).
const accounts = new Kept();
const statementTargets = new WeakMap();
const statementStates = new Kept();
const scheduleMemos = new WeakMap();
const dueMonths = new WeakMap();
const NO_OCCURRENCES = [];
function schedulesOf(ctx) {
    const byRules = cached(scheduleMemos, ctx.custom_holidays, () => new WeakMap());
    return cached(byRules, ctx.rules, () => ({ schedules: new WeakMap(), undated: new WeakMap() }));
}
const dayMemos = new WeakMap();
function dayMemosOf(ctx) {
    let m = dayMemos.get(ctx);
    if (!m) {
        m = {
            kept: new WeakMap(),
            cards: new Kept(),
            periods: new WeakMap(),
            loans: new Kept(),
            debts: new Kept(),
        };
        dayMemos.set(ctx, m);
    }
    return m;
}
const PARTS = [
    'owners',
    'cards',
    'overdrafts',
    'loans',
    'obligations',
    'personal_debts',
    'payments',
    'fx_rates',
    'custom_holidays',
];
/** Everything of the portfolio the engine reads, as one list of objects to compare. */
function contents(p) {
    const out = [];
    for (const name of PARTS) {
        const list = p[name];
        out.push(list === undefined ? -1 : list.length);
        if (list)
            for (const x of list)
                out.push(x);
    }
    return out;
}
/** Whether the portfolio holds what `contents` listed, without making the list again. */
function holds(p, seen) {
    let at = 0;
    for (const name of PARTS) {
        const list = p[name];
        if (seen[at++] !== (list === undefined ? -1 : list.length))
            return false;
        if (list)
            for (let i = 0; i < list.length; i++)
                if (seen[at++] !== list[i])
                    return false;
    }
    return at === seen.length;
}
// The scans of the latest portfolios per context; a portfolio object with the same records
// (a filtered copy made again) shares its scan.
const SCANS_KEPT = 4;
const scans = new WeakMap();
const made = new WeakMap();
let serials = 0;
/** The scan of the portfolio for the day, shared by every answer asked of the same data. */
export function scanPortfolio(portfolio, calc) {
    const ctx = withPortfolioHolidays(calc, portfolio);
    const kept = scans.get(ctx) ?? [];
    const found = kept.find((k) => holds(portfolio, k.contents));
    if (found)
        return found.scan;
    const seen = contents(portfolio);
    // Follow the latest scan with the same cards and obligations (one payment or edit away).
    const before = kept.find((k) => sameItems(k.scan.portfolio.cards ?? [], portfolio.cards ?? []) &&
        sameItems(k.scan.portfolio.obligations ?? [], portfolio.obligations ?? [])) ?? kept[0];
    const scan = makeScan(portfolio, ctx, before?.scan ?? null);
    scans.set(ctx, [{ contents: seen, scan }, ...kept.slice(0, SCANS_KEPT - 1)]);
    return scan;
}
/** The owner of the item an id was made for; undefined when it cannot be told. */
function ownerOfTarget(target) {
    const ref = knownItemRef(target);
    if (ref === undefined)
        return undefined;
    const key = parseItemRef(ref);
    return key.kind === 'card' || key.kind === 'overdraft' ? key.source_id : key.id;
}
/**
 * The records of the portfolio whose answers are those they had in `before`: the same record,
 * none of the payments added since aimed at it, and nothing it reads from other records changed.
 */
function unchangedSince(before, portfolio, book) {
    const unchanged = new Set();
    const changed = book.changedSince(before.ledger);
    if (changed === null)
        return unchanged;
    const touched = new Set();
    for (const target of changed) {
        const owner = ownerOfTarget(target);
        if (owner === undefined)
            return unchanged;
        touched.add(owner);
    }
    const old = before.portfolio;
    const cards = portfolio.cards ?? [];
    const obligations = portfolio.obligations ?? [];
    // A record added, edited or removed touches its id: answers may look a record up by id alone.
    const edited = (was, now, id) => {
        if (sameItems(was ?? [], now ?? []))
            return;
        const a = new Set(was);
        const b = new Set(now);
        for (const x of now ?? [])
            if (!a.has(x))
                touched.add(id(x));
        for (const x of was ?? [])
            if (!b.has(x))
                touched.add(id(x));
    };
    edited(old.cards, portfolio.cards, (c) => c.account.source_id);
    edited(old.overdrafts, portfolio.overdrafts, (o) => o.account.source_id);
    edited(old.loans, portfolio.loans, (l) => l.id);
    edited(old.obligations, portfolio.obligations, (o) => o.id);
    edited(old.personal_debts, portfolio.personal_debts, (d) => d.debt.id);
    // A card reads its supplementary cards and the purchases paid with it; an obligation reads
    // which cards there are.
    if (sameItems(old.cards ?? [], cards) && sameItems(old.obligations ?? [], obligations)) {
        for (const o of obligations)
            if (o.source_id && touched.has(o.id))
                touched.add(o.source_id);
        for (const c of cards) {
            const parent = c.account.parent_card_id;
            if (parent && touched.has(c.account.source_id))
                touched.add(parent);
        }
        for (const c of cards) {
            const { source_id: id, parent_card_id: parent, statements } = c.account;
            if (touched.has(id) || (parent && touched.has(parent)))
                continue;
            // An undated statement is paid under its own id.
            if ((statements ?? []).some((s) => s.period_end === null && changed.has(s.id)))
                continue;
            unchanged.add(c);
        }
        for (const o of obligations)
            if (!touched.has(o.id))
                unchanged.add(o);
    }
    for (const l of portfolio.loans ?? [])
        if (!touched.has(l.id))
            unchanged.add(l);
    for (const e of portfolio.overdrafts ?? [])
        if (!touched.has(e.account.source_id))
            unchanged.add(e);
    if (sameItems(old.fx_rates ?? [], portfolio.fx_rates ?? [])) {
        for (const e of portfolio.personal_debts ?? [])
            if (!touched.has(e.debt.id))
                unchanged.add(e);
    }
    return unchanged;
}
function makeScan(portfolio, ctx, before) {
    const book = ledger(portfolio.payments ?? []);
    const serial = ++serials;
    const prior = before ? made.get(before) : undefined;
    const unchanged = before && prior ? unchangedSince(before, portfolio, book) : new Set();
    const priorSerial = prior?.serial ?? -1;
    const kept = dayMemosOf(ctx);
    const dated = schedulesOf(ctx);
    const around = periodsAroundToday(ctx.today);
    // What links cards to one another and to installment purchases, for the effective accounts.
    const children = new Map();
    for (const c of portfolio.cards ?? []) {
        const parent = c.account.parent_card_id;
        if (!parent || parent === c.account.source_id)
            continue;
        const list = children.get(parent);
        if (list)
            list.push(c.account);
        else
            children.set(parent, [c.account]);
    }
    const paidWith = new Map();
    for (const o of portfolio.obligations ?? []) {
        if (o.kind !== 'installment' || o.source_id === null)
            continue;
        const list = paidWith.get(o.source_id);
        if (list)
            list.push(o);
        else
            paidWith.set(o.source_id, [o]);
    }
    const cards = new Map();
    const card = (entry) => cached(cards, entry, () => (unchanged.has(entry) ? prior?.cards.get(entry) : undefined) ?? scanCard(entry));
    const scanCard = (entry) => {
        const raw = entry.account;
        const id = raw.source_id;
        const supplementary = children.get(id) ?? [];
        const links = [...supplementary, '|', ...(paidWith.get(id) ?? [])];
        for (const s of supplementary)
            links.push(...(paidWith.get(s.source_id) ?? []));
        const account = accounts.get(entry, links, () => effectiveCard(portfolio, entry));
        let targets = statementTargets.get(raw);
        if (!targets) {
            targets = (raw.statements ?? []).map((s) => statementTarget(raw, s));
            statementTargets.set(raw, targets);
        }
        const statements = statementStates.get(account, targets.map((t) => book.of(t)), () => ({ targets: targets, payments: book.subset(targets), credits: null }));
        const credits = () => (statements.credits ??= openCredits(account, statements.payments));
        const recent = around.map((m) => periodTarget(id, m));
        const day = kept.cards.get(statements, recent.map((t) => book.of(t)), () => ({ payments: book.subset([...statements.targets, ...recent]), debt: null }));
        const known = cached(kept.periods, statements, () => new Map());
        return {
            entry,
            account,
            payments: day.payments,
            get credits() {
                return credits();
            },
            get debt() {
                day.debt ??= cardDebt(account, ctx, day.payments);
                return day.debt;
            },
            period(month) {
                const target = periodTarget(id, month);
                const own = book.of(target);
                const found = known.get(month);
                if (found && found.own === own)
                    return found.item;
                // A period with a statement of its own is paid under that statement's target; only a
                // period repeating an older statement reads the credits.
                const repeats = !statements.targets.includes(target);
                const paid = repeats && own.length > 0
                    ? book.subset([...statements.targets, target])
                    : statements.payments;
                const item = cardPeriodItem(account, month, ctx, paid, repeats ? credits() : undefined);
                known.set(month, { own, item });
                return item;
            },
        };
    };
    const loans = new Map();
    const loan = (l) => cached(loans, l, () => {
        const same = unchanged.has(l) ? prior?.loans.get(l) : undefined;
        if (same)
            return same;
        const paid = paidCountBy(l, book.settle);
        return {
            paid,
            view: kept.loans.get(l, [paid], () => loanView({ ...l, paid_count: paid }, ctx)),
        };
    });
    // Month parts ask for occurrences up to the 15th of the month after theirs: one schedule up to
    // the last such date of the coming year serves every month the screens show.
    const horizon = monthHorizon(addMonths(monthOf(ctx.today), 13));
    const schedule = (o, lastDate) => {
        if (horizon > lastDate) {
            try {
                return { last: horizon, list: obligationSchedule(o, horizon, ctx, ctx.custom_holidays) };
            }
            catch {
                // Let the date actually asked for give its own answer or error.
            }
        }
        return { last: lastDate, list: obligationSchedule(o, lastDate, ctx, ctx.custom_holidays) };
    };
    const undated = (o, key, make) => {
        const byDate = cached(dated.undated, o, () => new Map());
        return cached(byDate, key, make);
    };
    const scheduleTo = (o, lastDate) => {
        let known = dated.schedules.get(o);
        if (!known || known.last < lastDate) {
            known = schedule(o, lastDate);
            dated.schedules.set(o, known);
        }
        return known;
    };
    const occurrences = (o, lastDate, month) => {
        if (!o.first_date)
            return undated(o, `${lastDate}|${month ?? ''}`, () => obligationSchedule(o, lastDate, ctx, ctx.custom_holidays, month));
        const known = scheduleTo(o, lastDate);
        if (known.last === lastDate)
            return known.list;
        return known.list.filter((x) => x.original_date <= lastDate);
    };
    // What falls due in a month was scheduled before its end, well before the horizon.
    const occurrencesIn = (o, month) => {
        const last = monthHorizon(month);
        if (!o.first_date)
            return undated(o, `in|${month}`, () => occurrences(o, last, month).filter((x) => x.month === month));
        const { list } = scheduleTo(o, last);
        let byMonth = dueMonths.get(list);
        if (!byMonth) {
            byMonth = new Map();
            for (const x of list) {
                const m = monthOf(x.due_date);
                const same = byMonth.get(m);
                if (same)
                    same.push(x);
                else
                    byMonth.set(m, [x]);
            }
            dueMonths.set(list, byMonth);
        }
        return byMonth.get(month) ?? NO_OCCURRENCES;
    };
    const personalDebt = (entry) => {
        const rates = portfolio.fx_rates ?? [];
        return kept.debts.get(entry, [rates], () => personalDebtView(entry.debt, entry.payments ?? [], rates, ctx));
    };
    const remembered = new Map();
    const remember = (key, make) => {
        if (!remembered.has(key))
            remembered.set(key, make());
        return remembered.get(key);
    };
    const lists = new Map();
    const perRecord = (key, records, make) => {
        const known = lists.get(key);
        if (known && sameItems(known.records, records))
            return known.answers;
        const earlier = prior?.perRecord.get(key);
        const aligned = earlier && earlier.records.length === records.length ? earlier : null;
        const answers = records.map((r, i) => aligned && aligned.records[i] === r && unchanged.has(r)
            ? aligned.answers[i]
            : make(r, i));
        lists.set(key, { records, answers });
        return answers;
    };
    const keep = (owner, key, inputs, make, same) => {
        const byKey = cached(kept.kept, owner, () => new Map());
        const known = byKey.get(key);
        if (known) {
            if (known.checked === serial)
                return known.value;
            if (known.checked === priorSerial && unchanged.has(owner)) {
                known.checked = serial;
                return known.value;
            }
        }
        const now = typeof inputs === 'function' ? inputs() : inputs;
        if (known && sameItems(known.inputs, now)) {
            known.checked = serial;
            return known.value;
        }
        let value = make();
        // Made again with the same result: keep the old object, so what was built on it stays.
        if (known && same?.(known.value, value))
            value = known.value;
        byKey.set(key, { inputs: now, value, checked: serial });
        return value;
    };
    const scan = {
        portfolio,
        ctx,
        ledger: book,
        remember,
        perRecord,
        keep,
        cardIds: new Set((portfolio.cards ?? []).map((c) => c.account.source_id)),
        card,
        loan,
        personalDebt,
        occurrences,
        occurrencesIn,
    };
    made.set(scan, { serial, cards, loans, perRecord: lists });
    return scan;
}
/**
 * One answer per debt record, in the order cards, overdraft accounts, loans, obligations,
 * personal debts, kept per record as `perRecord` keeps them.
 */
export function perDebt(scan, key, withCards, on) {
    const p = scan.portfolio;
    const cards = withCards ? (p.cards ?? []) : [];
    const overdrafts = p.overdrafts ?? [];
    const loans = p.loans ?? [];
    const obligations = p.obligations ?? [];
    const records = scan.remember(`records|${withCards}`, () => cards.concat(overdrafts, loans, obligations, p.personal_debts ?? []));
    // Where each kind's records end in the list.
    const o = cards.length;
    const l = o + overdrafts.length;
    const b = l + loans.length;
    const d = b + obligations.length;
    return scan.perRecord(key, records, (r, i) => {
        if (i < o)
            return on.card(r);
        if (i < l)
            return on.overdraft(r);
        if (i < b)
            return on.loan(r);
        if (i < d)
            return on.obligation(r);
        return on.personalDebt(r);
    });
}
