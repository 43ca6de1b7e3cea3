// The layer registry: the composition registers each layer's host; a screen asks it whether a
// layer is there without importing the layer, so no screen reaches back to what holds it.
import { createContext, useContext, useMemo, type ComponentType } from 'react';
import type { Katman } from '../../app/state';

export type LayerType =
  | 'detail'
  | 'pay'
  | 'statement'
  | 'hizli'
  | 'add'
  | 'add-form'
  | 'edit'
  | 'edit-card'
  | 'settings'
  | 'paylasim'
  | 'import'
  | 'sihirbaz'
  | 'tur';

export type LayerHost = ComponentType<{ katman: Katman }>;

/** The host of each registered layer type. */
export type LayerRegistry = Partial<Record<LayerType, LayerHost>>;

export const LayerContext = createContext<LayerRegistry>({});

/** The registered layers: whether one is there, and each one's host. */
export function useLayers() {
  const registry = useContext(LayerContext);
  return useMemo(() => ({ has: (type: string) => type in registry, hosts: registry }), [registry]);
}
