import { strToU8, zipSync, type Zippable } from 'fflate';
import type { DebtUnit } from '../model/types';
import { bpDecimal, dateSerial, minorDecimal, type ExportSheet, type ExportValue } from './sheets';
import { escapeXml } from './xml';

// Writing sheets as an Excel workbook. Text goes in as typed text cells, never as formulas;
// amounts are numbers shown with their unit, dates are serial numbers shown as dates.

const HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n';
const MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
const PKG = 'http://schemas.openxmlformats.org/package/2006/relationships';

// Cell styles, by their index in cellXfs.
const STYLE = { header: 1, date: 2, TRY: 3, USD: 4, EUR: 5, XAU_G: 6, rate: 7 } as const;

const STYLES =
  `${HEAD}<styleSheet xmlns="${MAIN}">` +
  '<numFmts count="6">' +
  '<numFmt numFmtId="164" formatCode="dd.mm.yyyy"/>' +
  '<numFmt numFmtId="165" formatCode="&quot;₺&quot;#,##0.00"/>' +
  '<numFmt numFmtId="166" formatCode="#,##0.00&quot; USD&quot;"/>' +
  '<numFmt numFmtId="167" formatCode="#,##0.00&quot; EUR&quot;"/>' +
  '<numFmt numFmtId="168" formatCode="#,##0.000&quot; gr&quot;"/>' +
  '<numFmt numFmtId="169" formatCode="0.00&quot;%&quot;"/>' +
  '</numFmts>' +
  '<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>' +
  '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>' +
  '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>' +
  '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>' +
  '<cellXfs count="8"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>' +
  '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>' +
  [164, 165, 166, 167, 168, 169]
    .map((id) => `<xf numFmtId="${id}" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>`)
    .join('') +
  '</cellXfs>' +
  '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>' +
  '</styleSheet>';

function columnName(index: number): string {
  let n = index + 1;
  let name = '';
  while (n > 0) {
    const r = (n - 1) % 26;
    name = String.fromCharCode(65 + r) + name;
    n = Math.floor((n - 1) / 26);
  }
  return name;
}

function cell(ref: string, value: ExportValue, header = false): string {
  if (value === null) return '';
  if (typeof value === 'string') {
    const style = header ? ` s="${STYLE.header}"` : '';
    return `<c r="${ref}" t="inlineStr"${style}><is><t xml:space="preserve">${escapeXml(value)}</t></is></c>`;
  }
  if (typeof value === 'number') return `<c r="${ref}"><v>${value}</v></c>`;
  if ('date' in value) return `<c r="${ref}" s="${STYLE.date}"><v>${dateSerial(value.date)}</v></c>`;
  if ('bp' in value) return `<c r="${ref}" s="${STYLE.rate}"><v>${bpDecimal(value.bp)}</v></c>`;
  const unit: DebtUnit = value.unit;
  return `<c r="${ref}" s="${STYLE[unit]}"><v>${minorDecimal(value.minor, unit)}</v></c>`;
}

function row(index: number, values: readonly ExportValue[], header = false): string {
  const cells = values.map((v, i) => cell(`${columnName(i)}${index}`, v, header)).join('');
  return `<row r="${index}">${cells}</row>`;
}

function worksheet(sheet: ExportSheet): string {
  const width = (i: number) =>
    Math.min(60, Math.max(8, sheet.headers[i].length + 2, ...sheet.rows.slice(0, 200).map((r) => String(r[i] ?? '').length + 2)));
  const cols = sheet.headers.map((_, i) => `<col min="${i + 1}" max="${i + 1}" width="${width(i)}" customWidth="1"/>`);
  return (
    `${HEAD}<worksheet xmlns="${MAIN}" xmlns:r="${REL}">` +
    '<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView></sheetViews>' +
    `<cols>${cols.join('')}</cols>` +
    `<sheetData>${row(1, sheet.headers, true)}${sheet.rows.map((r, i) => row(i + 2, r)).join('')}</sheetData>` +
    '</worksheet>'
  );
}

/** A sheet name as spreadsheets accept it: no []:*?/\, at most 31 characters. */
const sheetName = (name: string) => name.replace(/[[\]:*?/\\]/g, ' ').slice(0, 31);

/** The workbook's bytes; `date` stamps its parts so the same sheets give the same bytes. */
export function writeXlsx(sheets: readonly ExportSheet[], date: string): Uint8Array {
  const [y, m, d] = date.split('-').map(Number);
  const mtime = new Date(y, m - 1, d);
  const overrides = sheets
    .map((_, i) => `<Override PartName="/xl/worksheets/sheet${i + 1}.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>`)
    .join('');
  const files: Zippable = {
    '[Content_Types].xml': strToU8(
      `${HEAD}<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">` +
        '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>' +
        '<Default Extension="xml" ContentType="application/xml"/>' +
        '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' +
        '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>' +
        `${overrides}</Types>`,
    ),
    '_rels/.rels': strToU8(
      `${HEAD}<Relationships xmlns="${PKG}"><Relationship Id="rId1" Type="${REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>`,
    ),
    'xl/workbook.xml': strToU8(
      `${HEAD}<workbook xmlns="${MAIN}" xmlns:r="${REL}"><sheets>` +
        sheets.map((s, i) => `<sheet name="${escapeXml(sheetName(s.name))}" sheetId="${i + 1}" r:id="rId${i + 1}"/>`).join('') +
        '</sheets></workbook>',
    ),
    'xl/_rels/workbook.xml.rels': strToU8(
      `${HEAD}<Relationships xmlns="${PKG}">` +
        sheets.map((_, i) => `<Relationship Id="rId${i + 1}" Type="${REL}/worksheet" Target="worksheets/sheet${i + 1}.xml"/>`).join('') +
        `<Relationship Id="rId${sheets.length + 1}" Type="${REL}/styles" Target="styles.xml"/></Relationships>`,
    ),
    'xl/styles.xml': strToU8(STYLES),
  };
  sheets.forEach((s, i) => (files[`xl/worksheets/sheet${i + 1}.xml`] = strToU8(worksheet(s))));
  return zipSync(files, { level: 6, mtime });
}
