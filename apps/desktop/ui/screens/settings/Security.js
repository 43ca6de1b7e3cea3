import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useState } from 'react';
import { useApp } from '../../app/state';
import { DESKTOP_KIND, renewRecoveryKey } from '../../app/host';
import { RestoreKey } from '../recovery/RestoreKey';
import { useRestore } from '../recovery/useRestore';
import '../recovery/recovery.css';
import { RowIcon } from './RowIcon';
import { backupToDocuments, confirmRecoveryKeySaved, errorTextForm, revealKey } from './hostFiles';
const REFUSED = 'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Kaybettiysen aşağıdan yenisini üretebilirsin.';
const SAVED = 'Kurtarma anahtarı saklandı olarak işaretlendi.';
const RENEWED = 'Yeni kurtarma anahtarı üretildi. Eski yedekler eski anahtarla açılmaya devam eder.';
const RENEWED_NO_BACKUP = " Yeni anahtarla yedek alınamadı; Şifreli yedek'ten bir yedek al.";
function SecurityRow({ id, icon, color, title, line, openPanel, onToggle, children, }) {
    const isOpen = openPanel === id;
    return (_jsxs("li", { className: "ayar-acilir", children: [_jsxs("div", { className: "ayar-satir", children: [_jsx(RowIcon, { name: icon, color: color }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: title }), _jsx("small", { children: line })] }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", "aria-expanded": isOpen, "aria-controls": `guvenlik-${id}`, "aria-label": `${title}: ${isOpen ? 'Gizle' : 'Göster'}`, onClick: () => onToggle(id), children: isOpen ? 'Gizle' : 'Göster' })] }), isOpen && (_jsx("div", { id: `guvenlik-${id}`, className: "ayar-panel", children: children }))] }));
}
export function Security() {
    const { store, ctx, yenidenYukle } = useApp();
    const [panel, setPanel] = useState(null);
    const [key, setKey] = useState(null);
    const [result, setResult] = useState(null);
    const [busy, setBusy] = useState(false);
    const [sure, setSure] = useState(null);
    const restore = useRestore((path) => {
        setResult(`Yedek geri yüklendi: ${path}`);
        void yenidenYukle();
    });
    if (store.kind !== DESKTOP_KIND) {
        return (_jsx("ul", { className: "ayar-kutu", children: _jsxs("li", { className: "ayar-satir", children: [_jsx(RowIcon, { name: "key", color: "#F59E0B" }), _jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: "Kurtarma anahtar\u0131 ve yedek" }), _jsx("small", { children: "Yaln\u0131z masa\u00FCst\u00FC uygulamas\u0131nda; bu \u00F6nizleme \u00F6rnek veriyle a\u00E7\u0131k" })] })] }) }));
    }
    const toggle = async (id) => {
        setKey(null);
        setSure(null);
        restore.reset();
        if (panel === id) {
            setPanel(null);
            return;
        }
        setPanel(id);
        setResult(null);
        if (id === 'anahtar') {
            const text = await revealKey();
            if (text === null)
                setResult(REFUSED);
            else
                setKey(text);
        }
    };
    const confirm = async () => {
        try {
            await confirmRecoveryKeySaved();
            setKey(null);
            setResult(SAVED);
        }
        catch (e) {
            setResult(errorTextForm(e));
        }
    };
    const renew = async () => {
        setSure(null);
        setResult(null);
        setBusy(true);
        try {
            const renewed = await renewRecoveryKey();
            setKey(renewed.recoveryKey);
            setResult(renewed.backupSaved ? RENEWED : RENEWED + RENEWED_NO_BACKUP);
        }
        catch (e) {
            setResult(`Yeni anahtar üretilemedi: ${errorTextForm(e)}`);
        }
        finally {
            setBusy(false);
        }
    };
    const chooseBackup = async () => {
        setResult(null);
        if (await restore.choose())
            setSure('geri');
    };
    const restoreChosen = () => {
        setSure(null);
        void restore.restore(false);
    };
    const backup = async () => {
        setBusy(true);
        try {
            setResult(`Yedek alındı: ${await backupToDocuments(ctx.today)}`);
        }
        catch (e) {
            setResult(`Yedek alınamadı: ${errorTextForm(e)}`);
        }
        finally {
            setBusy(false);
        }
    };
    return (_jsxs(_Fragment, { children: [_jsxs("ul", { className: "ayar-kutu", children: [_jsxs(SecurityRow, { id: "anahtar", icon: "key", color: "#F59E0B", title: "Kurtarma anahtar\u0131", line: "Bilgisayar de\u011Fi\u015Firse veriyi bununla a\u00E7ars\u0131n", openPanel: panel, onToggle: (id) => void toggle(id), children: [key && (_jsxs(_Fragment, { children: [_jsx("p", { className: "anahtar-metni", children: key }), _jsx("p", { className: "soluk", children: "Bunu bir k\u00E2\u011F\u0131da ya da parola y\u00F6neticine yaz. Kaydettim dedi\u011Finde bu cihazdan silinir." }), _jsx("button", { type: "button", className: "dugme kucuk", onClick: () => void confirm(), children: "Kaydettim" })] })), _jsx("p", { className: "soluk", children: "Yeni anahtar \u00FCretince \u015Fimdiki anahtar bu veriyi art\u0131k a\u00E7maz. Daha \u00F6nce al\u0131nm\u0131\u015F yedekler ise eski anahtarla a\u00E7\u0131l\u0131r; o yedekleri sakl\u0131yorsan eski anahtar\u0131 da sakla." }), sure === 'yenile' ? (_jsxs("div", { role: "alertdialog", "aria-label": "Yeni anahtar onay\u0131", className: "silme-onay", children: [_jsx("p", { children: "Yeni kurtarma anahtar\u0131 \u00FCretilsin mi? Eski anahtar bu veriyi art\u0131k a\u00E7maz." }), _jsxs("div", { className: "kurtarma-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => setSure(null), children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme kucuk", onClick: () => void renew(), children: "Evet, \u00FCret" })] })] })) : (_jsx("button", { type: "button", className: "dugme ikincil kucuk", disabled: busy, onClick: () => setSure('yenile'), children: "Yeni anahtar \u00FCret" }))] }), _jsxs(SecurityRow, { id: "yedek", icon: "shield", color: "#0B8A44", title: "\u015Eifreli yedek", line: "Belgeler klas\u00F6r\u00FCne .tsb dosyas\u0131; kurtarma anahtar\u0131yla a\u00E7\u0131l\u0131r", openPanel: panel, onToggle: (id) => void toggle(id), children: [_jsx("p", { className: "soluk", children: "B\u00FCt\u00FCn veri tek dosyada, \u015Fifreli olarak Belgeler klas\u00F6r\u00FCne yaz\u0131l\u0131r. Ba\u015Fka bilgisayarda kurtarma anahtar\u0131yla a\u00E7\u0131l\u0131r." }), _jsx("button", { type: "button", className: "dugme kucuk", disabled: busy, onClick: () => void backup(), children: "Yedek al" })] }), _jsxs(SecurityRow, { id: "geri", icon: "geri", color: "#6366F1", title: "Yedekten geri y\u00FCkle", line: "Bir .tsb dosyas\u0131ndaki kay\u0131tlar\u0131 geri getir", openPanel: panel, onToggle: (id) => void toggle(id), children: [_jsx("p", { className: "soluk", children: "Yedekteki kay\u0131tlar \u015Fimdikilerin yerine ge\u00E7er. \u015Eimdiki verin silinmez: geri y\u00FCklemeden \u00F6nce bir kopyas\u0131 veri klas\u00F6r\u00FCndeki yedekler klas\u00F6r\u00FCne al\u0131n\u0131r." }), sure === 'geri' && restore.path !== null ? (_jsxs("div", { role: "alertdialog", "aria-label": "Geri y\u00FCkleme onay\u0131", className: "silme-onay", children: [_jsx("p", { className: "secilen-dosya", children: restore.path }), _jsx("p", { children: "Bu yedek geri y\u00FCklensin mi? \u015Eimdiki kay\u0131tlar bir kopya olarak yedekler klas\u00F6r\u00FCnde kal\u0131r." }), _jsxs("div", { className: "kurtarma-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => {
                                                    setSure(null);
                                                    restore.reset();
                                                }, children: "Vazge\u00E7" }), _jsx("button", { type: "button", className: "dugme kucuk", onClick: restoreChosen, children: "Geri y\u00FCkle" })] })] })) : restore.needsKey ? (_jsx(RestoreKey, { restore: restore })) : (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme kucuk", disabled: restore.busy, onClick: () => void chooseBackup(), children: "Yedek dosyas\u0131 se\u00E7" }), restore.error && (_jsx("p", { className: "hata", role: "alert", children: `Geri yüklenemedi: ${restore.error}` }))] }))] })] }), result && (_jsx("p", { role: "status", className: "ayar-sonuc", children: result }))] }));
}
