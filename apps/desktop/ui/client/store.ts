import type { AppData, JsonValue } from '../engine/model';

// Device-local values: kept on this device only, never synchronised.
export interface LocalValues {
  oku(key: string): Promise<JsonValue | null>;
  yaz(key: string, value: JsonValue | undefined): Promise<void>;
}

// What the application state loads from and saves to: the vault in the window, memory in
// the browser preview.
export interface DataStore {
  readonly kind: StoreKind;
  load(): Promise<AppData>;
  save(data: AppData): Promise<void>;
  readonly yerel: LocalValues;
}

export const DESKTOP_KIND = 'desktop';
export const MEMORY_KIND = 'memory';
export type StoreKind = typeof DESKTOP_KIND | typeof MEMORY_KIND;
