import type { DataStore } from '../client/store';
import { Shell } from '../screens/shell/Shell';
import { AppProvider } from './AppProvider';
import { ErrorBoundary } from './ErrorBoundary';
import { SharingProvider } from './sharing';

// Outside in: a boundary, the state with its store, the sharing state, a boundary, the shell.
export function Root({ store }: { store: DataStore }) {
  return (
    <ErrorBoundary>
      <AppProvider store={store}>
        <SharingProvider>
          <ErrorBoundary>
            <Shell />
          </ErrorBoundary>
        </SharingProvider>
      </AppProvider>
    </ErrorBoundary>
  );
}
