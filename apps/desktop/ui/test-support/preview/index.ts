// Test portfolios for the browser preview only (the desktop build leaves this file out):
// "?fixture=bos" starts empty, "?fixture=buyuk" loads the large benchmark portfolio,
// "?fixture=takvim" the calendar's crowded, moved and paid days, "?fixture=kurtarma" a vault
// that does not open, "?fixture=devasa" amounts whose sum leaves the stored range.
import { generatePortfolio } from '../../bench/generate';
import { VaultError } from '../../client/errors';
import { createMemoryStore } from '../../client/memoryStore';
import type { DataStore } from '../../client/store';
import { recordingData } from './recording.fixture';
import { analysisData, cardsData, suggestionsData } from './cards.fixture';
import { hugeData } from './huge.fixture';
import { settingsData } from './settings.fixture';
import { itemId, type AppData, type Obligation } from '../../engine';

const bill = (
  id: string,
  first_date: string,
  lira: number | null,
  extra: Partial<Obligation> = {},
): Obligation => ({
  id,
  kind: 'recurring',
  source_id: null,
  amount: lira === null ? null : lira * 100,
  first_date,
  frequency: 'monthly',
  count: null,
  ...extra,
});

/**
 * Today is 2026-11-14. Four bills on Wednesday the 18th; a bill first due on Saturday
 * 1 August (moved to Monday the 3rd) and one on Saturday 3 October (moved to the 5th); a bill
 * overdue since the 5th and one paid on the 10th; a card cut on the 22nd, a Sunday.
 */
export function calendarData(): AppData {
  return {
    portfolio: {
      cards: [
        {
          account: {
            source_id: 'bonus',
            limit: 5_000_000,
            parent_card_id: null,
            terms: [
              { statement_day: 22, due_rule: 'offset_days', due_value: 10, valid_from: null },
            ],
            statements: [],
          },
        },
      ],
      obligations: [
        bill('elektrik', '2026-11-18', 640, { count: 1 }),
        bill('su', '2026-11-18', 180, { count: 1 }),
        bill('internet', '2026-11-18', 450, { count: 1 }),
        bill('telefon', '2026-11-18', null, { count: 1 }),
        bill('aidat', '2026-08-01', 1_200, { count: 4 }),
        bill('sigorta', '2026-10-03', 2_400, { count: 1 }),
        bill('spor', '2026-11-05', 900, { count: 1 }),
        bill('dijital', '2026-11-10', 230, { count: 1 }),
        bill('kira', '2026-11-22', 18_000, { count: 2 }),
      ],
      payments: [
        {
          id: 'odenen-dijital',
          target_type: 'obligation_item',
          target_id: itemId({ kind: 'recurring', id: 'dijital', date: '2026-11-10' }),
          paid_on: '2026-11-10',
          kind: 'full',
          amount: 23_000,
        },
      ],
    },
    labels: {
      bonus: { name: 'Bonus', bank_id: 'garanti', last4: '4417' },
      elektrik: { name: 'Elektrik', category: 'Elektrik' },
      su: { name: 'Su', category: 'Su' },
      internet: { name: 'İnternet', category: 'İnternet' },
      telefon: { name: 'Telefon', category: 'Telefon' },
      aidat: { name: 'Site aidatı', category: 'Aidat' },
      sigorta: { name: 'Konut sigortası', category: 'Sigorta' },
      spor: { name: 'Spor salonu', category: 'Spor' },
      dijital: { name: 'Dizi aboneliği', category: 'Dijital' },
      kira: { name: 'Kira', category: 'Kira' },
    },
  };
}

/** One main card cut on the 11th, a loan and a bill; "?fixture=formlar" keeps each save on the page. */
export function formsData(): AppData {
  return {
    portfolio: {
      cards: [
        {
          account: {
            source_id: 'ana-kart',
            limit: 5_000_000,
            parent_card_id: null,
            tax_profile: 'individual',
            terms: [
              { statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null },
            ],
            statements: [],
          },
          rates: [{ rate_monthly_bp: 425, valid_from: null }],
        },
      ],
      loans: [
        {
          id: 'kredi',
          principal: 12_000_000,
          installment_amount: 1_234_567,
          count: 24,
          first_date: '2026-03-15',
          frequency: 'monthly',
          drawn_on: '2026-02-10',
          tax_profile: 'individual',
          rates: [{ rate_monthly_bp: 325, valid_from: '2026-02-10', installment_amount: null }],
          balance_snapshots: [],
          early_close_fee_bp: null,
        },
      ],
      obligations: [
        bill('fatura', '2026-01-20', 450.5, { source_id: 'bank', end_date: '2027-12-20' }),
      ],
      personal_debts: [
        {
          debt: {
            id: 'borc',
            unit: 'XAU_G',
            principal: 3593,
            counterparty: 'Ayşe',
            open_ended: false,
            installment_amount: 3593,
            count: 1,
            first_date: '2027-01-15',
            frequency: 'monthly',
          },
        },
      ],
    },
    labels: {
      'ana-kart': {
        name: 'Bonus',
        bank_id: 'garanti',
        bank: 'Garanti BBVA',
        color: '#00843D',
        last4: '4417',
        program: 'Bonus',
        network: 'visa',
      },
      kredi: { name: 'Konut kredisi', bank_id: 'akbank', bank: 'Akbank', color: '#DC0005' },
      fatura: { name: 'Ev elektriği', category: 'Elektrik', degisken: true },
      borc: { name: 'Ayşe' },
    },
  };
}

function keptStore(data: AppData): DataStore {
  const store = createMemoryStore(data);
  return {
    ...store,
    save: async (next) => {
      (window as unknown as { __kaydedilen?: AppData }).__kaydedilen = structuredClone(next);
      return store.save(next);
    },
  };
}

/** A vault whose key this session cannot open: the load failure with its recovery panel. */
function keyLostStore(): DataStore {
  const store = createMemoryStore({ portfolio: {}, labels: {} });
  return { ...store, load: () => Promise.reject(new VaultError('device_key_failed')) };
}

export function fixtureStore(search: string): DataStore | null {
  const name = new URLSearchParams(search).get('fixture');
  if (name === 'bos') return createMemoryStore({ portfolio: {}, labels: {} });
  if (name === 'buyuk') return createMemoryStore(generatePortfolio());
  if (name === 'kayit') return createMemoryStore(recordingData());
  if (name === 'takvim') return createMemoryStore(calendarData());
  if (name === 'kartlar') return createMemoryStore(cardsData());
  if (name === 'analiz') return createMemoryStore(analysisData());
  if (name === 'oneri') return createMemoryStore(suggestionsData());
  if (name === 'ayarlar') return createMemoryStore(settingsData());
  if (name === 'formlar') return keptStore(formsData());
  if (name === 'devasa') return createMemoryStore(hugeData());
  if (name === 'kurtarma') return keyLostStore();
  return null;
}
