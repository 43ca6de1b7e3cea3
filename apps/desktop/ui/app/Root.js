import { jsx as _jsx } from "react/jsx-runtime";
import { Shell } from '../screens/shell/Shell';
import { AppProvider } from './AppProvider';
import { ErrorBoundary } from './ErrorBoundary';
import { SharingProvider } from './sharing';
// Outside in: a boundary, the state with its store, the sharing state, a boundary, the shell.
export function Root({ store }) {
    return (_jsx(ErrorBoundary, { children: _jsx(AppProvider, { store: store, children: _jsx(SharingProvider, { children: _jsx(ErrorBoundary, { children: _jsx(Shell, {}) }) }) }) }));
}
