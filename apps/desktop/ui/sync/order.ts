// The order of the profiles is each device's own choice: it is kept in the vault but never
// travels, so two devices that list the profiles differently do not overwrite each other.
import { toRecords, type AppData, type StoredRecord } from '../engine';

/** A record as it is shared: an owner record without its place in the device's list. */
export function shared(r: StoredRecord): StoredRecord {
  if (r.entity !== 'owners' || !('position' in r.data)) return r;
  const data = { ...r.data };
  delete data.position;
  return { ...r, data };
}

export const sharedRecords = (data: AppData): StoredRecord[] => toRecords(data).map(shared);

/**
 * The records with the owners placed in the device's order: the ids of `order` first, as they
 * come there, then the owners that are new to this device in the order they arrived.
 */
export function inDeviceOrder(
  records: readonly StoredRecord[],
  order: readonly string[],
): StoredRecord[] {
  const place = new Map(order.map((id, i) => [id, i]));
  let next = order.length;
  return records.map((r) =>
    r.entity === 'owners' ? { ...r, data: { ...r.data, position: place.get(r.id) ?? next++ } } : r,
  );
}
