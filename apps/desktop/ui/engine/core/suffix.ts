// Turkish case endings chosen by vowel harmony: of a word, of a number as it is read aloud
// ("3'ü", "9'u", "20'si", "%40'ı"), and of a name that already ends in the noun it is called by.

export type Case = 'possessive' | 'dative' | 'locative' | 'ablative' | 'genitive';

const VOWELS = 'aıoueiöü';
const BACK = 'aıou';
const ROUNDED = 'ouöü';
const VOICELESS = 'çfhkpsşt';

const UNITS = ['sıfır', 'bir', 'iki', 'üç', 'dört', 'beş', 'altı', 'yedi', 'sekiz', 'dokuz'];
const TENS = ['', 'on', 'yirmi', 'otuz', 'kırk', 'elli', 'altmış', 'yetmiş', 'seksen', 'doksan'];

/** The last word of a whole number read aloud: 3 "üç", 20 "yirmi", 100 "yüz", 5000 "bin". */
export function spokenEnding(n: number): string {
  let m = Math.abs(Math.trunc(n));
  if (m === 0) return UNITS[0];
  if (m % 10) return UNITS[m % 10];
  if (m % 100) return TENS[(m % 100) / 10];
  if (m % 1000) return 'yüz';
  const big = ['bin', 'milyon', 'milyar', 'trilyon'];
  for (const word of big) {
    m = Math.floor(m / 1000);
    if (m % 1000) return word;
  }
  return 'katrilyon';
}

function lastVowel(word: string): string {
  for (let i = word.length - 1; i >= 0; i--) if (VOWELS.includes(word[i])) return word[i];
  return 'e';
}

// The four-way vowel (ı, i, u, ü) and the two-way one (a, e) after the word's last vowel.
function high(v: string): string {
  if (BACK.includes(v)) return ROUNDED.includes(v) ? 'u' : 'ı';
  return ROUNDED.includes(v) ? 'ü' : 'i';
}
const low = (v: string): string => (BACK.includes(v) ? 'a' : 'e');

/** The ending of `word` in the case, without an apostrophe: "kart" dative "a", "fatura" possessive "sı". */
export function caseEnding(word: string, kase: Case): string {
  const w = word.toLocaleLowerCase('tr').replace(/[^a-zçğıöşüâîû0-9]+$/u, '');
  const spoken = /\d$/.test(w) ? spokenEnding(Number(w.match(/\d+$/)![0])) : w;
  const v = lastVowel(spoken);
  const last = spoken[spoken.length - 1] ?? '';
  const open = VOWELS.includes(last);
  const d = VOICELESS.includes(last) ? 't' : 'd';
  switch (kase) {
    case 'possessive':
      return (open ? 's' : '') + high(v);
    case 'dative':
      return (open ? 'y' : '') + low(v);
    case 'locative':
      return d + low(v);
    case 'ablative':
      return `${d}${low(v)}n`;
    case 'genitive':
      return `${open ? 'n' : ''}${high(v)}n`;
  }
}

/** A number or a name with its ending after an apostrophe: "3'ü", "20'si", "Ekim'e". */
export function withCase(word: string | number, kase: Case): string {
  const text = String(word);
  return `${text}'${caseEnding(text, kase)}`;
}

/**
 * A name followed by the noun it belongs to, in the case: "Atlas" + kart, genitive, gives
 * "Atlas kartının"; a name that already ends in the noun is not called by it twice ("Atlas
 * kartı" gives "Atlas kartının", "Değişen fatura" + fatura gives "Değişen fatura").
 */
export function namedNoun(name: string, noun: string, kase: Case | null): string {
  const words = name.trim().split(/\s+/);
  const tail = (words[words.length - 1] ?? '').toLocaleLowerCase('tr');
  if (tail.startsWith(noun.toLocaleLowerCase('tr'))) {
    if (kase === null) return name;
    // The name carries the compound ending already ("kartı"): the case follows it.
    return `${name}${caseEnding(tail, kase)}`;
  }
  const compound = `${noun}${caseEnding(noun, 'possessive')}`;
  return `${name} ${kase === null ? compound : compound + caseEnding(compound, kase)}`;
}
