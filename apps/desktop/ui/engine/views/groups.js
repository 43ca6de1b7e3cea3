// Groups of kinds used by the filter chips and the period summaries.
import { totals } from '../payments';
export const KIND_GROUPS = [
    { id: 'kart', ad: 'Kartlar', kinds: ['card', 'overdraft'] },
    { id: 'kredi', ad: 'Krediler', kinds: ['loan', 'installment'] },
    { id: 'duzenli', ad: 'Düzenli ödeme', kinds: ['recurring'] },
    { id: 'cek', ad: 'Çek / Senet', kinds: ['cheque', 'note'] },
    { id: 'kisi', ad: 'Kişiler', kinds: ['personal_debt'] },
];
const GROUP_OF_KIND = new Map(KIND_GROUPS.flatMap((g) => g.kinds.map((k) => [k, g.id])));
export function groupOf(kind) {
    return GROUP_OF_KIND.get(kind) ?? 'kart';
}
/** The status a row's amount takes in a total: unknown without an amount. */
export function totalsPart(row) {
    if (row.amount == null)
        return { amount: null, status: 'unknown' };
    const s = row.amountStatus;
    return { amount: row.amount, status: s === 'unknown' ? 'estimated' : s };
}
export function groupTotals(rows) {
    const out = [];
    for (const g of KIND_GROUPS) {
        const mine = rows.filter((r) => groupOf(r.kind) === g.id);
        if (mine.length === 0)
            continue;
        out.push({ id: g.id, ad: g.ad, toplam: totals(mine.map(totalsPart)), adet: mine.length });
    }
    return out.sort((a, b) => b.toplam.total - a.toplam.total);
}
