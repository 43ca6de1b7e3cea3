import { createContext, useContext } from 'react';
import type { VaultErrorCode } from '../client/errors';
import type { DataStore } from '../client/store';
import type { AppData } from '../engine/model';
import type { CalcContext } from '../engine/rules';

// The layer open over the screens (a dialog, sheet or drawer) and the one to return to.
export interface Katman {
  type: string;
  geri?: Katman;
  [field: string]: unknown;
}

export type Degisiklik = (data: AppData) => AppData;
// Installed by the sharing layer: a message refuses the change.
export type YazmaDenetimi = (once: AppData, sonra: AppData) => string | null | undefined;

export interface UpdateOptions {
  denetimsiz?: boolean;
}

export interface AppState {
  data: AppData;
  ham: AppData;
  aktif: AppData;
  sahip: string;
  setSahip(sahip: string): void;
  yeniSahip: string;
  ctx: CalcContext;
  store: DataStore;
  sekme: string;
  setSekme(sekme: string): void;
  takvimGun: string | null;
  /** A day opens the Calendar there; none clears a request already taken. */
  takvimdeAc(gun: string | null): void;
  katman: Katman | null;
  /** The first screen with data has been painted: what waited for it may be drawn now. */
  ilkBoyama: boolean;
  open(katman: Katman): void;
  close(): void;
  update(change: Degisiklik, options?: UpdateOptions): Promise<boolean>;
  /** Reads everything from the store again, as at start (after a backup replaced the data). */
  yenidenYukle(): Promise<void>;
  setYazmaDenetimi(denetim: YazmaDenetimi | null): void;
}

/** A load that failed: the text shown, the host's code if any, and the way to load again. */
export interface LoadFailure {
  text: string;
  code: VaultErrorCode | null;
  reload(): void;
}

export const AppContext = createContext<AppState | null>(null);

export function useApp(): AppState {
  const state = useContext(AppContext);
  if (!state) throw new Error('useApp AppProvider dışında');
  return state;
}
