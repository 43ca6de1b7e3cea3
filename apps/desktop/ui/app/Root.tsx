import type { DataStore } from '../client/store';
import { LAYERS } from '../screens/layers';
import { LoadFailureView } from '../screens/recovery/RecoveryPanel';
import { LayerContext } from '../screens/shell/layerRegistry';
import { Shell } from '../screens/shell/Shell';
import { AppProvider } from './AppProvider';
import { ErrorBoundary } from './ErrorBoundary';
import { SharingProvider } from './sharing';

// The composition, outside in: a boundary, the state with its store (and what a failed load
// shows), the sharing state, the registered layers, a boundary, the shell.
export function Root({ store }: { store: DataStore }) {
  return (
    <ErrorBoundary>
      <AppProvider store={store} failure={LoadFailureView}>
        <SharingProvider>
          <LayerContext.Provider value={LAYERS}>
            <ErrorBoundary>
              <Shell />
            </ErrorBoundary>
          </LayerContext.Provider>
        </SharingProvider>
      </AppProvider>
    </ErrorBoundary>
  );
}
