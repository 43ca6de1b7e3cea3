// Whether a record is in the trash is decided by the last change that touched its trash mark,
// not by whichever whole copy arrived last: an older offline edit of a trashed record does not
// take it out of the trash, while a restore does.
import { canonicalJson, type JsonObject } from '../engine';

const MARKS = ['silindi', 'silindiIle'] as const;

const marks = (data: JsonObject | null) => canonicalJson(MARKS.map((k) => data?.[k] ?? null));

/**
 * A pending local label merged with the server's copy: when the local change left the trash
 * marks as they were in the copy it was made on (`base`, canonical JSON), the server's marks
 * stand. Gives `mine` itself when nothing moves.
 */
export function keepTrash(
  varlik: string,
  mine: JsonObject,
  base: string | undefined,
  server: JsonObject,
): JsonObject {
  if (varlik !== 'labels') return mine;
  const before = base === undefined ? null : (JSON.parse(base) as JsonObject);
  if (marks(mine) !== marks(before) || marks(mine) === marks(server)) return mine;
  const merged: JsonObject = { ...mine };
  for (const k of MARKS) {
    if (server[k] === undefined) delete merged[k];
    else merged[k] = server[k];
  }
  return merged;
}
