import { jsx as _jsx } from "react/jsx-runtime";
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import './assets/tokens.css';
import './assets/base.css';
import { Root } from './app/Root';
import { chooseStore } from './app/chooseStore';
import { applyTheme, readTheme } from './screens/shell/theme';
applyTheme(readTheme());
// Only the preview build (vite build --mode preview) can load a test portfolio.
async function store() {
    if (import.meta.env.MODE === 'preview' && !window.__TESSARIN__) {
        const { fixtureStore } = await import('./test-support/preview');
        const fixture = fixtureStore(window.location.search);
        if (fixture)
            return fixture;
    }
    return chooseStore();
}
void store().then((s) => createRoot(document.getElementById('root')).render(_jsx(StrictMode, { children: _jsx(Root, { store: s }) })));
