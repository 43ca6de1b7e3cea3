// What only a chosen file or an export needs: loaded apart from the rest of the engine.
export { readWorkbook, WORKBOOK_LIMITS, WORKBOOK_MESSAGES } from './workbook';
export { writeXlsx } from './xlsxWrite';
export { sheetCsv } from './csvWrite';
export { buildExport, exportName } from './export';
