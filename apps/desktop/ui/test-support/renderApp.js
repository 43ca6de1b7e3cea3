import { jsx as _jsx } from "react/jsx-runtime";
// Renders the whole application on a small portfolio for the screens' component tests.
import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createMemoryStore } from '../client/memoryStore';
import { Root } from '../app/Root';
// The screens' tests build their stores here, since screens never import client/.
export { createMemoryStore };
export async function renderApp(data, tab) {
    const user = userEvent.setup();
    const view = render(_jsx(Root, { store: createMemoryStore(data) }));
    await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 });
    if (tab) {
        const nav = screen.getByRole('navigation', { name: 'Ana menü' });
        await user.click(Array.from(nav.querySelectorAll('button')).find((b) => b.textContent === tab));
        await screen.findByRole('heading', { level: 1, name: tab }, { timeout: 15_000 });
    }
    return { user, ...view };
}
