import type { DataStore } from '../client/store';
import { AppProvider } from './AppProvider';
import { ErrorBoundary } from './ErrorBoundary';
import { PlaceholderShell } from './PlaceholderShell';

// Outside in: a boundary, the state with its store, (sharing comes here), a boundary, the shell.
export function Root({ store }: { store: DataStore }) {
  return (
    <ErrorBoundary>
      <AppProvider store={store}>
        <ErrorBoundary>
          <PlaceholderShell />
        </ErrorBoundary>
      </AppProvider>
    </ErrorBoundary>
  );
}
