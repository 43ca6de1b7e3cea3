export { DEFAULT_OWNER, DEFAULT_OWNER_ID, OWNER_PALETTE, ALL_OWNERS } from './owners';
export {
  ownerOf,
  ownerIdOrDefault,
  ownerName,
  activeOwners,
  filterByOwner,
  withOwners,
} from './owners';
export { addOwner, moveOwner, assignOwner, ownerSortKey, withExplicitOwners } from './owners';
export { stampLabel, stampAdded } from './labels';
export { visiblePortfolio, archiveRecord, archiveList, type ArchiveRow } from './archive';
export {
  TRASH_DAYS,
  dependantsOf,
  trashRecord,
  restoreRecord,
  purgeRecord,
  purgeExpired,
} from './trash';
export { emptyTrash, trashList, withoutTrash, type TrashRow } from './trash';
export { editRecord, addRecord, mergeRates, type NewEntries } from './edit';
export {
  enterStatement,
  addRate,
  setCardDebt,
  setCardLimit,
  setCardGradient,
  editCard,
} from './cards';
export type { NewRate, CardForm } from './cards';
export { addPayment, undoPayment } from './payments';
export { displayName, findRecord, recordKindName, type RecordKind, type FoundRecord } from './records';
export { editOwner, deleteOwner, ownerRecords, type OwnerDeletion } from './ownerEdit';
export { setPaidCount, markedPaidCount } from './paidCount';
export { setFxRate } from './fx';
