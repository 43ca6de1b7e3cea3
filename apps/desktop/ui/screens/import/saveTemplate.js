import { hostBridge, saveTemplateFile } from '../../app/host';
import { templateCsv, templateName } from '../../engine';
// The template goes into the Documents folder through the host, under the first free name;
// the preview offers it as a download.
const ATTEMPTS = 50;
function errorCode(e) {
    return typeof e === 'object' && e !== null && 'code' in e ? e.code : undefined;
}
function errorMessage(e) {
    if (typeof e === 'object' && e !== null && 'message' in e)
        return String(e.message);
    return String(e);
}
function download(text) {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = templateName(1);
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
}
/** The message the dialog shows once the template is saved or refused. */
export async function saveTemplate() {
    const text = templateCsv();
    const path = typeof window === 'undefined' ? undefined : window.__TESSARIN__?.path;
    if (!hostBridge() || !path) {
        download(text);
        return 'Şablon indirildi.';
    }
    try {
        const dir = await path.documentDir();
        for (let n = 1; n <= ATTEMPTS; n++) {
            const target = await path.join(dir, templateName(n));
            try {
                await saveTemplateFile(target, text);
                return `Şablon kaydedildi: ${target}`;
            }
            catch (e) {
                if (errorCode(e) !== 'already_exists')
                    throw e;
            }
        }
        return 'Belgeler klasöründe çok fazla şablon var; birkaçını sil.';
    }
    catch (e) {
        return `Şablon kaydedilemedi: ${errorMessage(e)}`;
    }
}
