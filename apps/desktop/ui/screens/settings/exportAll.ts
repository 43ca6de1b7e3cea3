import { saveDocuments, toVaultError } from '../../app/host';
import { loadWorkbookTools, type AppData, type CalcContext } from '../../engine';

// "Dışa aktar": every record as one workbook, and each sheet as a CSV text beside it, in the
// Documents folder under the first free name of the day. The preview downloads the workbook.
// Loaded on the first press, with the workbook writer.

const ATTEMPTS = 50;
const XLSX_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

function base64(bytes: Uint8Array): string {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

async function build(data: AppData, ctx: CalcContext) {
  const tools = await loadWorkbookTools();
  const sheets = tools.buildExport(data, ctx);
  return { tools, sheets, workbook: tools.writeXlsx(sheets, ctx.today) };
}

/** Writes the export and gives the line to show. */
export async function exportAll(data: AppData, ctx: CalcContext, desktop: boolean): Promise<string> {
  const { tools, sheets, workbook } = await build(data, ctx);
  const path = window.__TESSARIN__?.path;
  if (!desktop || !path) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([workbook as BlobPart], { type: XLSX_TYPE }));
    a.download = tools.exportName(ctx.today, 1);
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    return `Dışa aktarıldı: ${a.download} indirildi.`;
  }
  const dir = await path.documentDir();
  const encoder = new TextEncoder();
  const csv = sheets.map((s) => ({ name: s.name, data: base64(encoder.encode(tools.sheetCsv(s))) }));
  const book = base64(workbook);
  for (let n = 1; n <= ATTEMPTS; n++) {
    const target = await path.join(dir, tools.exportName(ctx.today, n));
    const files = [{ path: target, data: book }];
    for (const c of csv) files.push({ path: await path.join(dir, tools.exportName(ctx.today, n, 'csv', c.name)), data: c.data });
    try {
      await saveDocuments(files);
      return `Dışa aktarıldı: ${target}`;
    } catch (e) {
      if (toVaultError(e).code !== 'already_exists') throw e;
    }
  }
  return 'Belgeler klasöründe bugünün çok fazla dışa aktarımı var; birkaçını sil.';
}

