import { createContext, useContext } from 'react';

// What the frame offers the screens besides the application state.
export interface ShellState {
  /** Goes to the spending calculator on the Cards screen and focuses its first field. */
  vadeBul(): void;
}

export const ShellContext = createContext<ShellState>({ vadeBul: () => {} });

export const useShell = (): ShellState => useContext(ShellContext);
