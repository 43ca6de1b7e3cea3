export { decodeText, parseCsv, toSheet, type Cell, type Sheet } from './csv';
export {
  FIELDS as IMPORT_FIELDS,
  normalizeKey,
  maskCardNumbers,
  maskedText,
  findHeaderRow,
  matchColumns,
  type ImportField,
  type FieldMapping,
  type CardHit,
  type Masked,
} from './columns';
export { readRow, readKind, readCurrency, readDayCell, type ImportKind, type RowValues, type RowIssue } from './row';
export {
  buildDraft,
  planImport,
  planSteps,
  identityKey,
  type Draft,
  type ImportPlan,
  type PlanEntry,
  type MissingField,
  type PlanOptions,
  TOTAL_TOO_LARGE,
} from './plan';
export { applyImport, bankFromText } from './apply';
export { templateCsv, templateName, TEMPLATE_NAME } from './template';
export { importLegacy, isLegacyData, type LegacyData, type LegacyResult } from './legacy';
export { IMPORT_LIMITS, LIMIT_MESSAGES, fileSizeError } from './limits';
export { draftKey, existingKeys } from './existing';
export { cleanCell } from './clean';
export { readCsvRows, readCsvFile, type CsvRows, type SheetRead } from './csv';
export type { ExportSheet, ExportValue } from './sheets';
export type { WorkbookRead } from './workbook';
/** The workbook reader and the export writers, loaded on first use so start-up does not
 * carry them. */
export const loadWorkbookTools = () => import('./workbookTools');
