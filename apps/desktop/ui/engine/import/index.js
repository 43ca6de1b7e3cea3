export { decodeText, parseCsv, toSheet } from './csv';
export { FIELDS as IMPORT_FIELDS, normalizeKey, maskCardNumbers, maskedText, findHeaderRow, matchColumns, } from './columns';
export { readRow, readKind, readCurrency, readDayCell } from './row';
export { buildDraft, planImport, planSteps, identityKey, } from './plan';
export { applyImport, bankFromText } from './apply';
export { templateCsv, templateName, TEMPLATE_NAME } from './template';
export { importLegacy, isLegacyData } from './legacy';
export { IMPORT_LIMITS, LIMIT_MESSAGES, fileSizeError } from './limits';
