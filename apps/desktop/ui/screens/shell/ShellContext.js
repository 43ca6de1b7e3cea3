import { createContext, useContext } from 'react';
export const ShellContext = createContext({ vadeBul: () => { } });
export const useShell = () => useContext(ShellContext);
