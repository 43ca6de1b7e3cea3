// Renders the whole application on a small portfolio for the screens' component tests.
import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { expect } from 'vitest';
import { createMemoryStore } from '../client/memoryStore';
import type { AppData } from '../engine';
import { Root } from '../app/Root';

// The screens' tests build their stores here, since screens never import client/.
export { createMemoryStore };

export async function renderApp(data: AppData, tab?: string) {
  const user = userEvent.setup();
  const view = render(<Root store={createMemoryStore(data)} />);
  await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 });
  // The Today panels that follow the first paint.
  await waitFor(() => expect(document.querySelector('main [aria-busy="true"]')).toBeNull(), {
    timeout: 15_000,
  });
  if (tab) {
    const nav = screen.getByRole('navigation', { name: 'Ana menü' });
    await user.click(
      Array.from(nav.querySelectorAll('button')).find((b) => b.textContent === tab)!,
    );
    await screen.findByRole('heading', { level: 1, name: tab }, { timeout: 15_000 });
  }
  return { user, ...view };
}
