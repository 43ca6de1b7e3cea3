// Texts shared by the overview, the detail and the bill statistics.
import { summaryText } from '../core';
import { totals } from '../payments';
export const FREQUENCY_NAMES = {
    weekly: 'Haftalık',
    monthly: 'Aylık',
    quarterly: '3 ayda bir',
    yearly: 'Yıllık',
};
/** A totals figure as a summary text: exact only when the totals are. */
export const totalsSummary = (t) => summaryText(t.total, t.status === 'EXACT' ? 'exact' : 'estimated');
/** Totals of amounts, an absent one counting as unknown. */
export const partTotals = (parts) => totals(parts.map((p) => ({ amount: p.amount, status: p.amount == null ? 'unknown' : p.status })));
