import { hasHostBridge } from '../client/bridge';
import { demoData } from '../demo/portfolio';
import { createMemoryStore } from '../client/memoryStore';
import { createVaultStore } from '../client/vaultStore';
// The vault in the desktop window; the demonstration portfolio in a plain browser.
export function chooseStore() {
    return hasHostBridge() ? createVaultStore() : createMemoryStore(demoData());
}
