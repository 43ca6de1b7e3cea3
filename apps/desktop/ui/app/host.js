// What the screens may use of the host client: the commands they call, the vault's error form
// and the store kinds. Screens never import client/ directly (eslint.config.js): this list is
// the whole of what they see of it.
export { hasHostBridge, hostBridge } from '../client/bridge';
export { chooseBackupFile, confirmRecoveryKeySaved, exportBackup, openWithRecoveryKey, renewRecoveryKey, restoreBackup, revealRecoveryKey, saveTemplateFile, showNotification, } from '../client/commands';
export { VaultError, toVaultError } from '../client/errors';
export { hostCommand } from '../client/invoke';
export { DESKTOP_KIND } from '../client/store';
