// The cards offered for statement entry, waiting ones first.
import { bankById } from '../catalog';
import { containsAll, queryWords, searchText } from './normalize';
import { answers } from './answers';
import { overviewFrom } from './overview';
export function statementEntryList(data, ctx) {
    const a = answers(data, ctx);
    const rows = overviewFrom(a)
        .cards.filter((c) => !c.supplementary)
        .map((c, i) => {
        const label = c.label;
        const chip = bankById(label?.bank_id)?.chip ?? label?.bank;
        const row = {
            ref: c.ref,
            ad: c.name,
            alt: [
                chip && chip !== c.name ? chip : null,
                label?.last4 ? `•••• ${label.last4}` : null,
                c.owner,
            ]
                .filter((p) => p)
                .join(' · '),
            gradient: c.gradient,
            bekliyor: c.waiting,
            not: c.waiting
                ? 'Kesim geçti, ekstre bekleniyor'
                : c.due
                    ? `Son ödeme ${c.due}`
                    : 'Ekstre girilmedi',
            pasif: c.inactive,
            sahip: a.look.ownerId(c.ref),
            sahipAdi: c.owner,
            metin: searchText([c.name, label?.bank, label?.program, label?.last4, c.owner]),
        };
        return { row, i };
    });
    return rows
        .sort((x, y) => Number(y.row.bekliyor) - Number(x.row.bekliyor) ||
        Number(x.row.pasif) - Number(y.row.pasif) ||
        x.i - y.i)
        .map((r) => r.row);
}
export function filterStatementEntryList(rows, filter) {
    const words = queryWords(filter.q);
    const owner = filter.sahip && filter.sahip !== 'tumu' ? filter.sahip : null;
    return rows.filter((r) => containsAll(r.metin, words) && (!owner || r.sahip === owner));
}
