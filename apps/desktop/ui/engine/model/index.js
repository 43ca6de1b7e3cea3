export { ITEM_NAMESPACE, uuidV5, itemRef, itemId, parseItemRef, targetTypeOf } from './itemRef';
export { canonicalJson } from './canonical';
export { diffRecords, recordKeyText } from './diff';
export { toTables, toRecords } from './write';
export { fromTables, fromRecords, isMappedRecord } from './read';
export { RecordShapeError } from './fields';
