// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { ILK_DURUM, type EsitlemeDurumu } from '../../sync';
import { Notices, setAsideNotices } from './Notices';

afterEach(cleanup);

const owners = [
  { id: 'u1', name: 'Atlas Lojistik', color: null },
  { id: 'u2', name: 'Tuzak', color: null },
];
const durum = (ayrilan: EsitlemeDurumu['ayrilan']): EsitlemeDurumu => ({ ...ILK_DURUM, ayrilan });

describe('set-aside notices', () => {
  it('count rows per profile and cause, naming an unknown profile plainly', () => {
    expect(
      setAsideNotices(
        durum({
          'u1|payments|a': { surum: 4, neden: 'okunamadi' },
          'u1|payments|b': { surum: 5, neden: 'okunamadi' },
          'u2|sources|k': { surum: 2, neden: 'baska_birim' },
          'u9|labels|k': { surum: 3, neden: 'okunamadi' },
        }),
        owners,
      ),
    ).toEqual([
      'Atlas Lojistik profilinde 2 kayıt okunamadı; ayrı tutuldu, verine eklenmedi.',
      'Tuzak profilinden gelen 1 kayıt başka bir profildeki bir kaydın yerine geçecekti; alınmadı.',
      'Bir profilde 1 kayıt okunamadı; ayrı tutuldu, verine eklenmedi.',
    ]);
  });

  it('show as a named list, and nothing without rows set aside', () => {
    const { container } = render(<Notices durum={durum({})} owners={owners} />);
    expect(container.innerHTML).toBe('');
    render(<Notices durum={durum({ 'u1|x|y': { surum: 1, neden: 'okunamadi' } })} owners={owners} />);
    expect(screen.getByRole('list', { name: 'Eşitleme uyarıları' }).textContent).toContain('Atlas Lojistik');
  });
});
