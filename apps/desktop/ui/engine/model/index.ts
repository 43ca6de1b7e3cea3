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
export { diffRecords, recordKeyText, type RecordDiff } from './diff';
export { toTables, toRecords, type Tables } from './write';
export { fromTables, fromRecords, isMappedRecord } from './read';
export { RecordShapeError } from './fields';
