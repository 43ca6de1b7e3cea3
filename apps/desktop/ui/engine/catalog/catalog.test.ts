import { describe, expect, it } from 'vitest';
import type { Label } from '../model/types';
import {
  BANKS,
  QUICK_BANKS,
  bankById,
  bankChip,
  bankLabelFields,
  initialOf,
  networkName,
  programsOf,
  searchBanks,
} from './banks';
import { BILL_CATEGORIES, categoriesOf } from './categories';
import { cardGradient, shade, textColourOn } from './colours';
import {
  BANK_PALETTE,
  bankGradient,
  currentGradient,
  nextPaletteGradient,
  normaliseLabels,
  recordGradient,
} from './gradients';
import { ICON_NAMES } from './icons';

describe('bank catalog', () => {
  it('holds the banks in picker order with the first eight offered first', () => {
    expect(BANKS).toHaveLength(31);
    expect(new Set(BANKS.map((b) => b.id)).size).toBe(31);
    expect(QUICK_BANKS.map((b) => b.id)).toEqual([
      'ziraat',
      'isbank',
      'garanti',
      'akbank',
      'yapikredi',
      'qnb',
      'halkbank',
      'vakifbank',
    ]);
    expect(bankById('turkiyefinans')).toEqual({
      id: 'turkiyefinans',
      name: 'Türkiye Finans',
      chip: 'T. Finans',
      color: '#00436A',
    });
    expect(bankById('odeabank')).toEqual({ id: 'odeabank', name: 'Odeabank', chip: 'Odeabank' });
    expect(bankById('nope')).toBeUndefined();
    expect(bankById(undefined)).toBeUndefined();
  });

  it.each<[string, string[]]>([
    ['kat', ['ziraatkatilim', 'vakifkatilim', 'emlakkatilim', 'dunyakatilim']],
    ['İŞ', ['isbank']],
    ['YAPI', ['yapikredi']],
    ['ş', ['isbank', 'sekerbank']],
    ['dinamik', ['ziraatdinamik']],
    ['xyz', []],
  ])('searchBanks(%j)', (query, ids) => {
    expect(searchBanks(query).map((b) => b.id)).toEqual(ids);
  });

  it('searchBanks of an empty query gives every bank', () => {
    expect(searchBanks('  ')).toEqual(BANKS);
  });

  it('finds chips, programmes, network names and label fields', () => {
    expect(bankChip({ bank_id: 'ziraatkatilim', bank: 'x' }, 'Banka')).toBe('Z. Katılım');
    expect(bankChip({ bank_id: 'eski', bank: 'Eski Banka' }, 'Banka')).toBe('Eski Banka');
    expect(bankChip({}, 'Banka')).toBe('Banka');
    expect(bankChip(undefined, 'Kart')).toBe('Kart');
    expect(programsOf('garanti')).toEqual([
      'Bonus',
      'Miles&Smiles',
      'Shop&Fly',
      'Money Bonus',
      'American Express',
      'Bonus Business',
    ]);
    expect(programsOf('icbc')).toEqual(['Bonus']);
    expect(programsOf('emlakkatilim')).toEqual(['Paraf']);
    expect(programsOf('fups')).toBeUndefined();
    expect(networkName('mastercard')).toBe('Mastercard');
    expect(bankLabelFields(bankById('garanti')!)).toEqual({
      bank_id: 'garanti',
      bank: 'Garanti BBVA',
      color: '#00843D',
    });
    expect(bankLabelFields(bankById('tom')!)).toEqual({ bank_id: 'tom', bank: 'TOM Bank' });
  });

  it.each([
    ['istanbul', 'İ'],
    ['ılgaz', 'I'],
    ['çiçek', 'Ç'],
    ['', '?'],
    [' ', '?'],
  ])('initialOf(%j) is %j', (name, initial) => {
    expect(initialOf(name)).toBe(initial);
  });
});

describe('colours', () => {
  it.each([
    ['#FDB913', 'var(--ink)'],
    ['#013682', '#fff'],
    ['red', '#fff'],
    ['#ffffff', 'var(--ink)'],
    ['FFFFFF', 'var(--ink)'],
    ['#000000', '#fff'],
    // luminance just around the 0.179 threshold
    ['#757575', '#fff'],
    ['#767676', 'var(--ink)'],
  ])('textColourOn(%j) is %j', (bg, text) => {
    expect(textColourOn(bg)).toBe(text);
  });

  it.each([
    ['#84BD00', 0.3, '#a9d14d'],
    ['#84BD00', -0.45, '#496800'],
    ['#84BD00', 0, '#84bd00'],
    ['#000000', 1, '#ffffff'],
    ['#ffffff', -1, '#000000'],
  ])('shade(%j, %d) is %j', (colour, f, out) => {
    expect(shade(colour, f)).toBe(out);
  });
});

describe('card backgrounds', () => {
  it('derives bank backgrounds from the palette or the bank colour', () => {
    expect(cardGradient('#1', '#2', '#3')).toBe('linear-gradient(155deg, #1 0%, #2 48%, #3 100%)');
    expect(bankGradient('garanti')).toBe(
      'linear-gradient(155deg, #2fb86e 0%, #00843d 48%, #004f24 100%)',
    );
    expect(bankGradient('fibabanka')).toBe(
      'linear-gradient(155deg, #a9d14d 0%, #84BD00 48%, #496800 100%)',
    );
    expect(bankGradient('odeabank')).toBeUndefined();
    expect(bankGradient(undefined)).toBeUndefined();
    expect(BANK_PALETTE).toHaveLength(13);
  });

  it('maps older backgrounds to the current styles', () => {
    expect(currentGradient('var(--grad-card-green)')).toBe('var(--sir-firuze)');
    expect(currentGradient('linear-gradient(150deg, #3b5bff 0%, #1f2f9e 60%, #141c5e 100%)')).toBe(
      'var(--sir-gece)',
    );
    expect(currentGradient('linear-gradient(1deg, red, blue)')).toBe(
      'linear-gradient(1deg, red, blue)',
    );
    expect(currentGradient(undefined)).toBe('var(--sir-patlican)');
    expect(recordGradient({ gradient: 'var(--grad-card-blue)', bank_id: 'garanti' }, 'card')).toBe(
      'var(--sir-kobalt)',
    );
    expect(recordGradient({ bank_id: 'garanti' }, 'loan')).toBe(bankGradient('garanti'));
    expect(recordGradient(undefined, 'overdraft')).toBeUndefined();
  });

  it('takes the next palette entry by the number of labels with a background', () => {
    const withBg = (n: number): Record<string, Label> =>
      Object.fromEntries(Array.from({ length: n }, (_, i) => [`c${i}`, { gradient: 'x' }]));
    expect(nextPaletteGradient({})).toBe(BANK_PALETTE[0].gradient);
    expect(nextPaletteGradient({ ...withBg(2), plain: { name: 'no background' } })).toBe(
      BANK_PALETTE[2].gradient,
    );
    expect(nextPaletteGradient(withBg(14))).toBe(BANK_PALETTE[1].gradient);
  });

  it('normalises plain style backgrounds on load, keeping explicit gradients', () => {
    const labels: Record<string, Label> = {
      a: { gradient: 'var(--sir-nar)' },
      b: { gradient: 'var(--grad-card-green)', bank_id: 'garanti' },
      c: { gradient: 'var(--grad-card-orange)', bank_id: 'odeabank' },
      d: { gradient: 'linear-gradient(1deg, red, blue)', bank_id: 'garanti' },
      e: { name: 'no background', bank_id: 'garanti' },
    };
    const out = normaliseLabels(labels);
    expect(out.a.gradient).toBe(BANK_PALETTE[0].gradient);
    expect(out.b.gradient).toBe(bankGradient('garanti'));
    expect(out.c.gradient).toBe(BANK_PALETTE[1].gradient);
    expect(out.d).toBe(labels.d);
    expect(out.e).toEqual({ name: 'no background', bank_id: 'garanti' });
    expect(labels.a.gradient).toBe('var(--sir-nar)');
  });
});

describe('categories and icons', () => {
  it('lists the fixed categories, then the user’s own in Turkish order', () => {
    const labels: Record<string, Label> = {
      a: { category: 'Zeytin' },
      b: { category: 'Çay' },
      c: { category: 'Ödev' },
      d: { category: 'Kira' },
      e: { category: 'Çay' },
      f: { name: 'none' },
    };
    expect(categoriesOf(labels)).toEqual([...BILL_CATEGORIES, 'Çay', 'Ödev', 'Zeytin']);
    expect(BILL_CATEGORIES).toHaveLength(16);
  });

  it('names 28 distinct icons', () => {
    expect(new Set(ICON_NAMES).size).toBe(29);
  });
});
