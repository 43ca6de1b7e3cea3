import { largest } from '../core/largest';
import { cleanCell } from './clean';
import type { Cell, Sheet } from './csv';

// Finding the header row, the fields of its columns and card numbers in cells.

export const FIELDS = [
  'kind',
  'bank',
  'name',
  'last4',
  'limit',
  'amount',
  'minimum',
  'statement_day',
  'due_value',
  'principal',
  'installment_amount',
  'count',
  'paid_count',
  'first_date',
  'interest_rate',
  'counterparty',
  'currency',
] as const;
export type ImportField = (typeof FIELDS)[number];
export type FieldMapping = Partial<Record<ImportField, number>>;

const NAMES: Record<ImportField, string[]> = {
  kind: ['tur', 'tip', 'kayit turu', 'borc turu', 'urun', 'urun turu', 'hesap turu', 'type', 'kind'],
  bank: ['banka', 'banka adi', 'kurum', 'bank'],
  name: [
    'ad', 'adi', 'isim', 'kart', 'kart adi', 'kredi karti', 'aciklama', 'urun adi', 'hesap adi',
    'name', 'card', 'description',
  ],
  last4: [
    'son 4', 'son 4 hane', 'son dort', 'kart no', 'kart numarasi', 'numara', 'card number',
    'last 4', 'last4',
  ],
  limit: ['limit', 'kart limiti', 'kredi limiti', 'credit limit'],
  amount: [
    'borc', 'tutar', 'ekstre', 'ekstre borcu', 'donem borcu', 'bakiye', 'guncel borc', 'kalan borc',
    'toplam borc', 'amount', 'balance', 'debt',
  ],
  minimum: ['asgari', 'asgari odeme', 'asgari tutar', 'minimum', 'min', 'minimum payment'],
  statement_day: [
    'kesim', 'kesim gunu', 'kesim tarihi', 'hesap kesim', 'hesap kesim tarihi', 'ekstre kesim',
    'statement date', 'statement day',
  ],
  due_value: [
    'son odeme', 'son odeme gunu', 'son odeme tarihi', 'vade', 'vade tarihi', 'skt', 'odeme gunu',
    'odeme tarihi', 'due', 'due date',
  ],
  principal: ['kredi tutari', 'ana para', 'anapara', 'cekilen tutar', 'kredi miktari', 'principal'],
  installment_amount: [
    'taksit', 'taksit tutari', 'aylik taksit', 'aylik odeme', 'installment', 'monthly payment',
  ],
  count: ['taksit sayisi', 'kalan taksit', 'taksit adedi', 'vade ay', 'ay sayisi', 'adet', 'installments'],
  paid_count: [
    'odenen taksit', 'odenmis taksit', 'odenen taksit sayisi', 'odenmis taksit sayisi', 'paid installments',
  ],
  first_date: [
    'ilk taksit', 'ilk taksit tarihi', 'ilk odeme', 'baslangic', 'baslangic tarihi', 'sonraki taksit',
    'sonraki odeme', 'first payment', 'start date',
  ],
  interest_rate: ['faiz', 'faiz orani', 'aylik faiz', 'oran', 'interest', 'rate'],
  counterparty: ['kisi', 'kime', 'alacakli', 'lehtar', 'karsi taraf', 'counterparty', 'creditor'],
  currency: ['birim', 'para birimi', 'doviz', 'currency'],
};

const FOLD: Record<string, string> = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c', â: 'a' };

export function normalizeKey(text: string): string {
  return cleanCell(text)
    .replace(/İ/g, 'i')
    .toLowerCase()
    .replace(/[ışğüöçâ]/g, (c) => FOLD[c])
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

export interface CardHit {
  last4: string;
  luhn: boolean;
}
export interface Masked {
  text: string;
  hits: CardHit[];
  rest: string;
}

function luhn(digits: string): boolean {
  let sum = 0;
  for (let i = 0; i < digits.length; i++) {
    let d = Number(digits[digits.length - 1 - i]);
    if (i % 2 === 1) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  return sum % 10 === 0;
}

const DIGIT_RUN = /\d(?:[ ./_-]{0,3}\d)*/g;

const fewDigits = (s: string) => {
  let n = 0;
  for (let i = 0; i < s.length && n < 13; i++) if (s.charCodeAt(i) - 48 >>> 0 < 10) n++;
  return n < 13;
};

export function maskCardNumbers(cell: string): Masked {
  // Most cells cannot hold a card number; they skip the scan.
  if (fewDigits(cell)) return { text: cell, hits: [], rest: cell.replace(/\s+/g, ' ').trim() };
  const hits: CardHit[] = [];
  let rest = cell;
  const text = cell.replace(DIGIT_RUN, (run) => {
    const digits = run.replace(/\D/g, '');
    if (digits.length < 13) return run;
    rest = rest.replace(run, ' ');
    if (digits.length > 19) return '•••• ••••';
    const last4 = digits.slice(-4);
    hits.push({ last4, luhn: luhn(digits) });
    return `•••• ${last4}`;
  });
  return { text, hits, rest: rest.replace(/\s+/g, ' ').trim() };
}

export const maskedText = (cell: Cell): string => (cell ? maskCardNumbers(cell).text.trim() : '');

const hasLetter = (s: string) => /\p{L}/u.test(s);

export function findHeaderRow(sheet: Sheet): number {
  let best = 0;
  let most = 0;
  sheet.rows.slice(0, 10).forEach((row, i) => {
    const n = row.filter((c) => c !== null && hasLetter(c)).length;
    if (n > most) [best, most] = [i, n];
  });
  return best;
}

const wordMatches = (name: string, header: string) =>
  name === header ||
  (name.length >= 4 && header.startsWith(name) && header.length - name.length <= 3);

function score(header: string, name: string): number {
  if (header === name) return 1000 + name.length;
  const hw = header.split(' ');
  const nw = name.split(' ');
  for (let i = 0; i + nw.length <= hw.length; i++) {
    if (nw.every((w, j) => wordMatches(w, hw[i + j]))) return name.length;
  }
  return 0;
}

export function matchColumns(headers: readonly Cell[], sheet: Sheet, headerIndex: number): FieldMapping {
  const candidates: { field: ImportField; column: number; score: number }[] = [];
  headers.forEach((cell, column) => {
    const header = normalizeKey(maskedText(cell));
    if (!header) return;
    for (const field of FIELDS) {
      const best = largest(NAMES[field].map((n) => score(header, n)), 0);
      if (best > 0) candidates.push({ field, column, score: best });
    }
  });
  candidates.sort((a, b) => b.score - a.score || a.column - b.column);
  const mapping: FieldMapping = {};
  const taken = new Set<number>();
  for (const c of candidates) {
    if (mapping[c.field] !== undefined || taken.has(c.column)) continue;
    mapping[c.field] = c.column;
    taken.add(c.column);
  }
  if (mapping.last4 === undefined) {
    const data = sheet.rows.slice(headerIndex + 1, headerIndex + 21);
    const width = largest(sheet.rows.map((r) => r.length), 0);
    for (let column = 0; column < width; column++) {
      if (taken.has(column)) continue;
      const cells = data.map((r) => r[column]);
      if (cells.some((c) => c && maskCardNumbers(c).hits.some((h) => h.luhn))) {
        mapping.last4 = column;
        break;
      }
    }
  }
  return mapping;
}
