// "?fixture=ilkgun": what a person enters on the first day (today 2026-11-14): a card whose
// October minimum was paid on time, a card entered today, a water bill that varies, a purchase
// stored with more installments billed than it has, a dollar debt without a rate and grams of gold.
import { itemId, type AppData, type Payment } from '../../engine';

const TL = (lira: number) => Math.round(lira * 100);

const billPaid = (date: string, lira: number): Payment => ({
  id: `su-${date}`,
  target_type: 'obligation_item',
  target_id: itemId({ kind: 'recurring', id: 'su', date }),
  paid_on: date,
  kind: 'other',
  amount: TL(lira),
});

export function firstDayData(): AppData {
  return {
    portfolio: {
      cards: [
        {
          account: {
            source_id: 'atlas',
            limit: TL(60_000),
            parent_card_id: null,
            terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
            statements: [
              {
                id: 'atlas-ekim',
                period_start: null,
                period_end: '2026-10-05',
                statement_amount: TL(10_000),
                minimum_amount: TL(2_000),
                due_date: null,
                entered_by: 'user',
              },
            ],
          },
        },
        {
          account: {
            source_id: 'yeni',
            limit: TL(40_000),
            parent_card_id: null,
            terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
            statements: [],
          },
        },
      ],
      obligations: [
        {
          id: 'su',
          kind: 'recurring',
          source_id: null,
          amount: TL(450),
          first_date: '2026-08-08',
          frequency: 'monthly',
          count: null,
        },
        {
          id: 'buzdolabi',
          kind: 'installment',
          name: 'Buzdolabı',
          source_id: 'atlas',
          amount: TL(3_000),
          first_date: '2026-06-05',
          frequency: 'monthly',
          count: 6,
          billed_count: 8,
        },
      ],
      personal_debts: [
        { debt: { id: 'mehmet', counterparty: 'Mehmet', unit: 'USD', principal: 150_000, open_ended: true } },
        { debt: { id: 'zeynep', counterparty: 'Zeynep', unit: 'XAU_G', principal: 25_500, open_ended: true } },
      ],
      payments: [
        {
          id: 'atlas-asgari',
          target_type: 'statement',
          target_id: itemId({ kind: 'card', source_id: 'atlas', month: '2026-10' }),
          paid_on: '2026-10-14',
          kind: 'minimum',
          amount: TL(2_000),
        },
        billPaid('2026-08-08', 1_400),
        billPaid('2026-09-08', 900),
        billPaid('2026-10-08', 450),
      ],
    },
    labels: {
      atlas: { name: 'Atlas kartı', bank_id: 'akbank', bank: 'Akbank', color: '#DC0005', last4: '1207' },
      yeni: { name: 'Yeni kart', bank_id: 'isbank', bank: 'İş Bankası', color: '#013682', added_on: '2026-11-14' },
      su: { name: 'Su', category: 'Su', degisken: true },
      buzdolabi: { name: 'Buzdolabı' },
    },
  };
}
