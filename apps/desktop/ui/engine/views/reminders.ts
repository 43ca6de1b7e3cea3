// Desktop reminders: the Today agenda's overdue items and the items due today or tomorrow,
// each with the notification's texts. One reminder per payable occurrence (its item_ref).
import { addDays, formatMoney, MISSING_AMOUNT_TEXT, shortDateText } from '../core';
import type { TodayItem, TodayModel } from './today';

export type ReminderWhen = 'overdue' | 'today' | 'tomorrow';

export interface Reminder {
  key: string;
  ref: string;
  when: ReminderWhen;
  title: string;
  body: string;
}

const TITLES: Record<ReminderWhen, string> = {
  overdue: 'Gecikmiş ödeme: ',
  today: 'Bugün son ödeme: ',
  tomorrow: 'Yarın son ödeme: ',
};

function money(item: TodayItem): string {
  if (item.amount == null) return MISSING_AMOUNT_TEXT;
  const estimated = item.status === 'estimated' || item.status === 'unverified';
  return formatMoney(item.amount, { estimated });
}

function reminder(item: TodayItem, when: ReminderWhen): Reminder {
  const parts = [item.typeLabel, money(item)];
  if (when === 'overdue') parts.push(`son gün ${shortDateText(item.due_date)}`);
  return {
    key: item.item_ref,
    ref: item.ref,
    when,
    title: TITLES[when] + item.name,
    body: parts.join(' · '),
  };
}

// Nothing left to pay (a fully settled remainder) is no reason to remind.
const owed = (item: TodayItem): boolean => item.amount !== 0;

/** Overdue first (oldest first), then today's, then tomorrow's items. */
export function dueReminders(model: TodayModel): Reminder[] {
  const today = model.view.today;
  const tomorrow = addDays(today, 1);
  const overdue = model.overdue.filter(owed).map((i) => reminder(i, 'overdue'));
  const soon = model.week
    .filter((i) => owed(i) && (i.due_date === today || i.due_date === tomorrow))
    .map((i) => reminder(i, i.due_date === today ? 'today' : 'tomorrow'));
  return [...overdue, ...soon];
}

export interface ShownReminders {
  gun: string;
  ogeler: string[];
}

/** What was already shown today, read from a stored value of any shape (another day: nothing). */
export function shownToday(stored: unknown, today: string): string[] {
  if (typeof stored !== 'object' || stored === null) return [];
  const { gun, ogeler } = stored as Partial<ShownReminders>;
  if (gun !== today || !Array.isArray(ogeler)) return [];
  return ogeler.filter((k): k is string => typeof k === 'string');
}
