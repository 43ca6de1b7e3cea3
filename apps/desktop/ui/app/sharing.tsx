import { createContext, useContext, type ReactNode } from 'react';
import { permissionsOf, type Yetki } from '../sync';

// What the sharing state tells every screen: the rights on a record and whether an owner's
// records may be written. Without sharing everything is allowed.
export interface SharingState {
  yetkiOf(ref: string): Yetki;
  yazilabilir(ownerId: string): boolean;
}

const SOLO: SharingState = {
  yetkiOf: () => permissionsOf(null),
  yazilabilir: () => true,
};

const SharingContext = createContext<SharingState>(SOLO);

export function SharingProvider({ children }: { children: ReactNode }) {
  return <SharingContext.Provider value={SOLO}>{children}</SharingContext.Provider>;
}

export function useSharing(): SharingState {
  return useContext(SharingContext);
}
