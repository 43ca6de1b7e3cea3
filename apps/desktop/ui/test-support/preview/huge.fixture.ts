// A portfolio as the importer stored it before amounts were bounded where read: a hundred
// cards, each with a statement of 999,999,999,999.99 TL, whose sum leaves the stored range.
import { applyImport, findHeaderRow, matchColumns, planImport, toSheet, type AppData } from '../../engine';

export const HUGE_STATEMENT = 99_999_999_999_999;

export function hugeData(): AppData {
  const rows = [['Tür', 'Banka', 'Ad', 'Dönem borcu', 'Kesim günü', 'Son ödeme günü']];
  for (let i = 0; i < 100; i++) rows.push(['Kredi kartı', 'Akbank', `Kart ${i}`, '1', '5', '15']);
  const sheet = toSheet('devasa.csv', rows);
  const header = findHeaderRow(sheet);
  const plan = planImport(sheet, matchColumns(sheet.rows[header], sheet, header), {
    header_row: header,
    kind: null,
    unit_id: 'kisisel',
    today: '2026-11-14',
  });
  let n = 0;
  const drafts = plan.ready.map((r) => r.draft!);
  const { data } = applyImport({ portfolio: {}, labels: {} }, drafts, 'kisisel', '2026-11-14', () => `kart-${++n}`);
  for (const card of data.portfolio.cards ?? [])
    for (const s of card.account.statements ?? []) s.statement_amount = HUGE_STATEMENT;
  return data;
}
