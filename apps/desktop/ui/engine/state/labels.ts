import type { AppData, Label } from '../model/types';
import { recordIds } from './records';

// Sets label fields (absent values remove them) and marks the label changed today.
export function stampLabel(
  data: AppData,
  id: string,
  today: string,
  fields: Partial<Label>,
): AppData {
  const label: Label = { ...data.labels[id] };
  for (const [key, value] of Object.entries(fields)) {
    if (value === undefined) delete label[key];
    else label[key] = value;
  }
  label.updated_at = today;
  return { ...data, labels: { ...data.labels, [id]: label } };
}

/**
 * Records that a change added get the day they were added (`added_on`): nothing is overdue for a
 * period that ended before the record was entered.
 */
export function stampAdded(before: AppData, after: AppData, today: string): AppData {
  if (after === before) return after;
  const old = new Set(recordIds(before.portfolio));
  let labels: Record<string, Label> | null = null;
  for (const id of recordIds(after.portfolio)) {
    if (old.has(id) || after.labels[id]?.added_on) continue;
    labels ??= { ...after.labels };
    labels[id] = { ...after.labels[id], added_on: today };
  }
  return labels ? { ...after, labels } : after;
}
