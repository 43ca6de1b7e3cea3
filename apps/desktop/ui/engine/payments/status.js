/** The order in which the calendar draws its status dots. */
export const DURUM_ORDER = ['overdue', 'exact', 'estimated', 'missing', 'paid'];
export function rowStatus(paid, dueDate, kind, amount, status, today) {
    if (paid)
        return 'paid';
    const past = dueDate != null && dueDate < today;
    const unknown = amount == null;
    // The bank collects overdraft interest itself, so a past charge is never overdue.
    if (kind === 'overdraft' && past)
        return unknown ? 'missing' : 'estimated';
    if (past && !(kind === 'card' && unknown))
        return 'overdue';
    if (unknown)
        return 'missing';
    if (status === 'estimated' || status === 'unverified')
        return 'estimated';
    return 'exact';
}
