export type * from './types';
export {
  ITEM_NAMESPACE,
  uuidV5,
  itemRef,
  itemId,
  knownItemRef,
  parseItemRef,
  targetTypeOf,
} from './itemRef';
export { canonicalJson } from './canonical';
export { diffRecords, recordKeyText, type DiffOptions, type RecordDiff } from './diff';
export { toTables, toRecords, type Tables } from './write';
export { FEEDS, changedEntities, entityRecords } from './feeds';
export { fromTables, fromRecords, isMappedRecord } from './read';
export { RecordShapeError } from './fields';
