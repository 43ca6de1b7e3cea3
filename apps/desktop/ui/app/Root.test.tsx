// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { demoData } from '../demo/portfolio';
import { createMemoryStore } from '../client/memoryStore';
import { ErrorBoundary } from './ErrorBoundary';
import { Root } from './Root';

afterEach(cleanup);

describe('Root', () => {
  it('runs the whole chain on the demonstration portfolio up to the Today screen', async () => {
    render(<Root store={createMemoryStore(demoData())} />);
    expect(
      await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 }),
    ).toBeTruthy();
    expect(screen.getByText('Cumartesi, 14 Kasım')).toBeTruthy();
    expect(screen.getByRole('navigation', { name: 'Ana menü' }).textContent).toBe(
      'BugünÖdemelerKartlarTakvimAnalizHareketler',
    );
  });

  it('shows only the load failure when the store cannot load', async () => {
    const store = createMemoryStore(demoData());
    store.load = () => Promise.reject(new Error('bozuk'));
    const { container } = render(<Root store={store} />);
    expect(await screen.findByText('Veri açılamadı. bozuk')).toBeTruthy();
    expect(container.textContent).toBe('Veri açılamadı. bozuk');
  });
});

describe('ErrorBoundary', () => {
  it('shows the failure panel in place of a failing screen and tries again', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    let fail = true;
    function Screen() {
      if (fail) throw new Error('çizilemedi');
      return <p>ekran</p>;
    }
    render(
      <ErrorBoundary>
        <Screen />
      </ErrorBoundary>,
    );
    const panel = screen.getByRole('alert');
    expect(panel.querySelector('h2')!.textContent).toBe('Bu ekran açılamadı');
    expect(panel.textContent).toContain(
      'Verin güvende; diskteki hâliyle duruyor. Yeniden dene, olmazsa uygulamayı yenile.',
    );
    expect(panel.querySelector('pre')!.textContent).toBe('çizilemedi');
    expect(console.error).toHaveBeenCalledWith(
      'Ekran hatası',
      expect.any(Error),
      expect.any(String),
    );
    fail = false;
    fireEvent.click(screen.getByRole('button', { name: 'Yeniden dene' }));
    expect(screen.getByText('ekran')).toBeTruthy();
  });
});
