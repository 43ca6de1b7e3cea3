import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useState } from 'react';
import { hostCommand, openWithRecoveryKey, toVaultError, } from '../../app/host';
import { KEY_LENGTH, KeyField, keySymbols } from './KeyField';
import { RestoreKey } from './RestoreKey';
import { useRestore } from './useRestore';
import './recovery.css';
// Load failures the user can get past with the recovery key or a backup.
const WAY_OUT = new Set([
    'device_key_failed',
    'keys_missing',
    'keys_corrupt',
    'db_missing',
    'db_key_wrong',
]);
export const hasWayOut = (code) => code !== null && WAY_OUT.has(code);
/** Under the load-failure text: open with the recovery key, or restore a backup; then load. */
export function RecoveryPanel({ onOpened, call = hostCommand, }) {
    const [key, setKey] = useState('');
    const [keyError, setKeyError] = useState(null);
    const [busy, setBusy] = useState(false);
    const restore = useRestore(onOpened, call);
    const open = async () => {
        const typed = key;
        setKey('');
        setKeyError(null);
        setBusy(true);
        try {
            await openWithRecoveryKey(typed, call);
            onOpened();
        }
        catch (e) {
            setKeyError(toVaultError(e).message);
        }
        finally {
            setBusy(false);
        }
    };
    const working = busy || restore.busy;
    return (_jsxs("section", { className: "kurtarma", "aria-labelledby": "kurtarma-baslik", children: [_jsx("h2", { id: "kurtarma-baslik", children: "Verine yeniden ula\u015F" }), _jsxs("form", { className: "kurtarma-yol", "aria-label": "Kurtarma anahtar\u0131yla a\u00E7", onSubmit: (e) => {
                    e.preventDefault();
                    void open();
                }, children: [_jsx("p", { className: "soluk", children: "Kurulumda ya da Ayarlar'da kaydetti\u011Fin 24 karakterlik anahtar\u0131 yaz; tireleri yazman gerekmez. A\u00E7\u0131l\u0131nca bu bilgisayar anahtar\u0131 yeniden hat\u0131rlar." }), _jsx(KeyField, { label: "Kurtarma anahtar\u0131", value: key, error: keyError, onChange: setKey }), _jsx("button", { type: "submit", className: "dugme", disabled: working || keySymbols(key) < KEY_LENGTH, children: "Kurtarma anahtar\u0131yla a\u00E7" })] }), _jsxs("div", { className: "kurtarma-yol", role: "group", "aria-label": "Yedekten geri y\u00FCkle", children: [_jsx("p", { className: "soluk", children: "Bir .tsb yedek dosyas\u0131 se\u00E7; i\u00E7indeki kay\u0131tlar geri gelir. A\u00E7\u0131lamayan dosyalar silinmez, veri klas\u00F6r\u00FCnde bir kenara ta\u015F\u0131n\u0131r." }), restore.needsKey ? (_jsx(RestoreKey, { restore: restore })) : (_jsxs(_Fragment, { children: [_jsx("button", { type: "button", className: "dugme", disabled: working, onClick: () => void restore.choose().then((path) => {
                                    if (path)
                                        void restore.restore(false, path);
                                }), children: "Yedekten geri y\u00FCkle" }), restore.error && (_jsx("p", { className: "hata", role: "alert", children: restore.error }))] }))] })] }));
}
