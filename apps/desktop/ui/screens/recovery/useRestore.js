import { useCallback, useState } from 'react';
import { chooseBackupFile, hostCommand, restoreBackup, toVaultError } from '../../app/host';
// Bringing a backup back: the file from the system's chooser, then the restore, which asks for
// the recovery key only when the host cannot open the backup without it. The typed key is
// dropped from state (and so from the field) as soon as it has been sent.
export function useRestore(onRestored, call = hostCommand) {
    const [path, setPath] = useState(null);
    const [needsKey, setNeedsKey] = useState(false);
    const [key, setKey] = useState('');
    const [error, setError] = useState(null);
    const [busy, setBusy] = useState(false);
    const reset = useCallback(() => {
        setPath(null);
        setNeedsKey(false);
        setKey('');
        setError(null);
    }, []);
    /** Opens the chooser; the chosen path (also kept), or null when cancelled or refused. */
    const choose = useCallback(async () => {
        reset();
        setBusy(true);
        try {
            const chosen = await chooseBackupFile(call);
            setPath(chosen);
            return chosen;
        }
        catch (e) {
            setError(toVaultError(e).message);
            return null;
        }
        finally {
            setBusy(false);
        }
    }, [call, reset]);
    const restore = useCallback(async (withKey, chosen = path) => {
        if (chosen === null)
            return;
        const typed = withKey ? key : null;
        setKey('');
        setError(null);
        setBusy(true);
        try {
            await restoreBackup(chosen, typed, call);
            reset();
            onRestored(chosen);
        }
        catch (e) {
            const err = toVaultError(e);
            if (err.code === 'backup_needs_recovery_key' && !withKey)
                setNeedsKey(true);
            else
                setError(err.message);
        }
        finally {
            setBusy(false);
        }
    }, [path, key, call, reset, onRestored]);
    return { path, needsKey, key, setKey, error, busy, choose, restore, reset };
}
