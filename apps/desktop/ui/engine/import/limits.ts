// How much of a chosen file the importer reads. Past these bounds a file is refused (size,
// rows) or cut (columns, with a note), so no file can freeze the window or exhaust memory.
// Every reader of the import dialog (CSV and workbook alike) keeps to the same bounds.

export const IMPORT_LIMITS = {
  /** Bytes of a chosen file; larger files are not read at all. */
  maxFileBytes: 10 * 1024 * 1024,
  /** Rows kept from one sheet; a longer sheet is refused. */
  maxRows: 200_000,
  /** Columns read from each row; cells further right are dropped and the user is told. */
  maxColumns: 100,
  /** Characters kept in one cell; longer cells are cut. */
  maxCellChars: 1000,
} as const;

const mb = (bytes: number) => Math.floor(bytes / (1024 * 1024));
const grouped = (n: number) => String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '.');

export const LIMIT_MESSAGES = {
  fileTooLarge: `Dosya çok büyük; en fazla ${mb(IMPORT_LIMITS.maxFileBytes)} MB okunur.`,
  tooManyRows: `Dosyada çok fazla satır var; en fazla ${grouped(IMPORT_LIMITS.maxRows)} satır okunur.`,
  columnsCut: `Yalnız ilk ${IMPORT_LIMITS.maxColumns} sütun okundu; sağındaki sütunlar aktarılmaz.`,
} as const;

/** The refusal for a file of this many bytes, or null when it may be read. */
export function fileSizeError(bytes: number): string | null {
  return bytes > IMPORT_LIMITS.maxFileBytes ? LIMIT_MESSAGES.fileTooLarge : null;
}
