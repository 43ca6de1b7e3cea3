import { hostBridge } from './bridge';
import { VaultError, toVaultError } from './errors';
// The one way the page calls the host; callers only ever see VaultError.
export async function invokeCommand(command, args = {}, options = {}) {
    const bridge = options.bridge ?? hostBridge();
    if (!bridge)
        throw new VaultError('unknown');
    try {
        return (await bridge(command, args));
    }
    catch (err) {
        throw toVaultError(err);
    }
}
export const hostCommand = (command, args) => invokeCommand(command, args);
