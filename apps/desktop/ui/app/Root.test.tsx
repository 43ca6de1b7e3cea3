// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { demoData } from '../client/demo/portfolio';
import { createMemoryStore } from '../client/memoryStore';
import { ErrorBoundary } from './ErrorBoundary';
import { Root } from './Root';

afterEach(cleanup);

describe('Root', () => {
  it('runs the whole chain on the demonstration portfolio', async () => {
    render(<Root store={createMemoryStore(demoData())} />);
    expect((await screen.findByTestId('bugun')).textContent).toBe('Cumartesi, 14 Kasım');
    const cards = screen.getByRole('region', { name: 'Kartlar' });
    expect(cards.textContent).toContain('İş Kartı · limit ₺80.000,00 · ekstre ₺12.450,00');
    expect(screen.getByRole('region', { name: 'Ödemeler' }).querySelectorAll('li')).toHaveLength(9);
    expect(screen.getByTestId('odeme-sayisi').textContent).toBe('Kayıtlı ödeme: 25');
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
