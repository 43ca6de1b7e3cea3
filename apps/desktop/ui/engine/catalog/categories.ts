import type { Label } from '../model/types';

/** Bill categories offered for recurring payments. */
export const BILL_CATEGORIES: readonly string[] = [
  'Kira',
  'Aidat',
  'Elektrik',
  'Su',
  'Doğalgaz',
  'İnternet',
  'Cep telefonu',
  'Sabit telefon',
  'TV / dijital yayın',
  'Müzik aboneliği',
  'Bulut / yazılım',
  'Sigorta',
  'Okul / kurs',
  'Spor salonu',
  'Personel maaşı',
  'Muhasebe',
];

const collator = new Intl.Collator('tr');

/** The fixed categories, then the user's own ones in Turkish order. */
export function categoriesOf(labels: Record<string, Label> | readonly Label[]): string[] {
  const fixed = new Set(BILL_CATEGORIES);
  const own = new Set<string>();
  for (const label of Object.values(labels)) {
    const c = label?.category;
    if (typeof c === 'string' && c.trim() !== '' && !fixed.has(c)) own.add(c);
  }
  return [...BILL_CATEGORIES, ...[...own].sort(collator.compare)];
}
