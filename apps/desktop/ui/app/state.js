import { createContext, useContext } from 'react';
export const AppContext = createContext(null);
export function useApp() {
    const state = useContext(AppContext);
    if (!state)
        throw new Error('useApp AppProvider dışında');
    return state;
}
