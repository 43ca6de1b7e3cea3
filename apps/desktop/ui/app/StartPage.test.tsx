// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen } from '@testing-library/react';
import { StartPage } from './StartPage';

afterEach(() => {
  cleanup();
  delete window.__TESSARIN__;
});

describe('StartPage', () => {
  it('says it is a preview without a host bridge', () => {
    render(<StartPage />);
    expect(screen.getByTestId('onizleme').textContent).toBe('Tarayıcı önizlemesi: veriler kaydedilmez.');
  });

  it("shows the host's vault status", async () => {
    window.__TESSARIN__ = { invoke: async () => 'new' };
    render(<StartPage />);
    expect((await screen.findByTestId('kasa-durumu')).textContent).toBe('Veri durumu: new');
  });

  it('shows a failed status call as the error text', async () => {
    window.__TESSARIN__ = { invoke: () => Promise.reject({ code: 'keys_missing', message: '' }) };
    render(<StartPage />);
    expect((await screen.findByRole('alert')).textContent).toMatch(/^VaultError: Anahtar dosyası bulunamadı\./);
  });
});
