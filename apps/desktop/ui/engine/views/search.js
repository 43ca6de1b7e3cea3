// The global search: one entry per card, per debt row of the overview and per activity event,
// and the ranking of entries for a query.
import { bankById } from '../catalog';
import { activityEvents } from './activity';
import { searchNormalize, searchText, queryWords } from './normalize';
import { answers } from './answers';
import { overviewFrom } from './overview';
export const SEARCH_GROUPS = [
    { grup: 'kart', title: 'Kartlar' },
    { grup: 'hesap', title: 'Hesaplar (KMH)' },
    { grup: 'kredi', title: 'Krediler' },
    { grup: 'taksit', title: 'Taksitler' },
    { grup: 'cek', title: 'Çek / Senet' },
    { grup: 'kisi', title: 'Kişiye borç' },
    { grup: 'duzenli', title: 'Düzenli ödemeler' },
    { grup: 'hareket', title: 'Hareketler' },
];
const hasDigit = (s) => !!s && /\d/.test(s);
const joined = (parts) => parts.filter((p) => p).join(' · ');
function entry(key, ref, grup, baslik, alt, tutar, extra) {
    return {
        key,
        ref,
        grup,
        baslik,
        alt,
        tutar,
        baslikMetni: searchNormalize(baslik),
        metin: searchText([baslik, alt, ...extra]),
    };
}
export function searchIndex(data, ctx) {
    const a = answers(data, ctx);
    const { look } = a;
    const overview = overviewFrom(a);
    const out = [];
    for (const c of overview.cards) {
        const label = c.label;
        const program = label?.program;
        const title = program && !searchNormalize(c.name).includes(searchNormalize(program))
            ? `${c.name} · ${program}`
            : c.name;
        const chip = bankById(label?.bank_id)?.chip ?? label?.bank;
        const alt = joined([
            chip && chip !== c.name ? chip : null,
            label?.last4 ? `•••• ${label.last4}` : null,
            c.owner,
        ]);
        out.push(entry(`kart|${c.ref}`, c.ref, 'kart', title, alt, hasDigit(c.amount) ? c.amount : null, [
            'kart',
            label?.bank,
            label?.bank_id,
            label?.network,
            program,
            label?.last4,
            c.due ? `son odeme ${c.due}` : null,
        ]));
    }
    for (const g of overview.groups) {
        for (const r of g.rows) {
            const label = look.labels[r.ref];
            out.push(entry(`${g.id}|${r.ref}`, r.ref, g.id, r.name, joined([r.sub, look.ownerName(r.ref)]), hasDigit(r.amount) ? r.amount : null, [label?.category, label?.bank, label?.last4, r.tag, g.title]));
        }
    }
    for (const e of activityEvents(data, ctx)) {
        out.push(entry(`hareket|${e.id}`, e.ref, 'hareket', `${e.name}: ${e.label}`, e.dateText, e.amount, [
            e.date,
        ]));
    }
    return out;
}
const startsWord = (text, word) => text.startsWith(word) || text.includes(` ${word}`);
/** The score of an entry for a query, or null when some word is missing. */
export function searchScore(e, query, words) {
    let score = e.baslikMetni.startsWith(query) ? 100 : 0;
    for (const w of words) {
        if (!e.metin.includes(w))
            return null;
        if (startsWord(e.baslikMetni, w))
            score += 20;
        else if (e.baslikMetni.includes(w))
            score += 10;
        else if (startsWord(e.metin, w))
            score += 5;
    }
    return score;
}
export function searchResults(entries, query, limit = 6) {
    const q = searchNormalize(query);
    const words = queryWords(q);
    if (words.length === 0)
        return [];
    const scored = [];
    entries.forEach((e, i) => {
        const score = searchScore(e, q, words);
        if (score !== null)
            scored.push({ e, score, i });
    });
    const out = [];
    for (const { grup, title } of SEARCH_GROUPS) {
        let list = scored
            .filter((s) => s.e.grup === grup)
            .sort((x, y) => y.score - x.score || x.i - y.i)
            .map((s) => s.e);
        if (grup === 'hareket')
            list = list.slice(0, limit);
        if (list.length > 0)
            out.push({ grup, title, sonuclar: list });
    }
    return out;
}
