// What the screens may use of the host client: the commands they call, the vault's error form
// and the store kinds. Screens never import client/ directly (eslint.config.js): this list is
// the whole of what they see of it.
export { hasHostBridge, hostBridge } from '../client/bridge';
export {
  chooseBackupFile,
  confirmRecoveryKeySaved,
  exportBackup,
  openWithRecoveryKey,
  renewRecoveryKey,
  restoreBackup,
  revealRecoveryKey,
  saveDocuments,
  saveTemplateFile,
  showNotification,
  type Notice,
} from '../client/commands';
export { VaultError, toVaultError, type VaultErrorCode } from '../client/errors';
export { hostCommand, type CommandCall } from '../client/invoke';
export { DESKTOP_KIND, type DataStore, type LocalValues } from '../client/store';
