// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { VaultError } from '../client/errors';
import { fakeHost } from '../test-support/fakeHost';
import { createMemoryStore } from '../client/memoryStore';
import type { DataStore } from '../client/store';
import { createVaultStore } from '../client/vaultStore';
import type { AppData } from '../engine/model';
import { sample } from '../test-support/state.fixture';
import { trashRecord } from '../engine/state';
import { itemId } from '../engine/model';
import { AppProvider } from './AppProvider';
import { useApp, type AppState } from './state';

afterEach(cleanup);

// A memory store whose calls are counted and whose next save can be made to fail.
function testStore(initial: AppData = sample()) {
  const inner = createMemoryStore(initial);
  const store: DataStore & { failSave: unknown } = {
    kind: 'memory',
    failSave: null,
    load: vi.fn(() => inner.load()),
    save: vi.fn(async (d: AppData) => {
      if (store.failSave) {
        const e = store.failSave;
        store.failSave = null;
        throw e;
      }
      await inner.save(d);
    }),
    yerel: inner.yerel,
  };
  return store;
}

async function mount(store: DataStore) {
  const seen: { state: AppState | null } = { state: null };
  function Probe() {
    seen.state = useApp();
    return <p>hazır</p>;
  }
  render(
    <AppProvider store={store}>
      <Probe />
    </AppProvider>,
  );
  await screen.findByText('hazır');
  return () => seen.state!;
}

describe('AppProvider', () => {
  it('shows a busy area until the data is there', async () => {
    render(
      <AppProvider store={testStore()}>
        <p>hazır</p>
      </AppProvider>,
    );
    expect(document.querySelector('[aria-busy="true"]')).not.toBeNull();
    await screen.findByText('hazır');
  });

  it('shows only the load failure with the error text', async () => {
    const host = fakeHost();
    host.failNext('vault_open', 'in_use');
    render(
      <AppProvider store={createVaultStore(host.call)}>
        <p>hazır</p>
      </AppProvider>,
    );
    const block = await screen.findByText(/^Veri açılamadı\./);
    expect(block.textContent).toBe(
      'Veri açılamadı. Pelundo başka bir pencerede açık. O pencereyi kullan ya da kapatıp yeniden dene.',
    );
    expect(screen.queryByText('hazır')).toBeNull();
  });

  it('gives the state fields the screens read', async () => {
    const state = await mount(testStore());
    expect(state().ctx.today).toBe('2026-11-14');
    expect(state().sekme).toBe('bugun');
    expect(state().sahip).toBe('tumu');
    expect(state().yeniSahip).toBe('kisisel');
    expect(state().store.kind).toBe('memory');
    expect(state().katman).toBeNull();
  });

  it('saves nothing for a change that returns the same data', async () => {
    const store = testStore();
    const state = await mount(store);
    let ok: boolean | undefined;
    await act(async () => {
      ok = await state().update((d) => d);
    });
    expect(ok).toBe(true);
    expect(store.save).not.toHaveBeenCalled();
  });

  it('applies and saves a change, and composes changes issued in a row', async () => {
    const store = testStore();
    const state = await mount(store);
    await act(async () => {
      const rename = (name: string) => (d: AppData) => ({
        ...d,
        labels: { ...d.labels, [name]: { name } },
      });
      await Promise.all([state().update(rename('a')), state().update(rename('b'))]);
    });
    expect(Object.keys(state().data.labels)).toEqual(expect.arrayContaining(['a', 'b']));
    expect(store.save).toHaveBeenCalledTimes(2);
    const last = vi.mocked(store.save).mock.calls[1][0];
    expect(last.labels.a && last.labels.b).toBeTruthy();
  });

  it('shows a failed save in the banner, reloads, and hides the banner on "Kapat"', async () => {
    const store = testStore();
    const state = await mount(store);
    store.failSave = new VaultError('db');
    let ok: boolean | undefined;
    await act(async () => {
      ok = await state().update((d) => ({ ...d, labels: { ...d.labels, yeni: { name: 'Yeni' } } }));
    });
    expect(ok).toBe(false);
    expect(screen.getByRole('alert').textContent).toContain(
      'Son değişiklik kaydedilemedi: Veri dosyası okunurken ya da yazılırken hata oluştu.',
    );
    expect(store.load).toHaveBeenCalledTimes(2);
    expect(state().data.labels.yeni).toBeUndefined();
    fireEvent.click(screen.getByRole('button', { name: 'Kapat' }));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('keeps the change when the reload after a failed save fails too', async () => {
    const store = testStore();
    const state = await mount(store);
    store.failSave = new VaultError('db');
    vi.mocked(store.load).mockRejectedValueOnce(new VaultError('locked'));
    await act(async () => {
      await state().update((d) => ({ ...d, labels: { ...d.labels, yeni: { name: 'Yeni' } } }));
    });
    expect(state().data.labels.yeni).toEqual({ name: 'Yeni' });
  });

  it('lets the write guard refuse a change, unless the change is unchecked', async () => {
    const store = testStore();
    const state = await mount(store);
    act(() => state().setYazmaDenetimi(() => 'Bu kaydı değiştirme yetkin yok.'));
    const change = (d: AppData) => ({ ...d, labels: { ...d.labels, yeni: { name: 'Yeni' } } });
    let ok: boolean | undefined;
    await act(async () => {
      ok = await state().update(change);
    });
    expect(ok).toBe(false);
    expect(screen.getByRole('alert').textContent).toContain(
      'Son değişiklik kaydedilemedi: Bu kaydı değiştirme yetkin yok.',
    );
    expect(store.save).not.toHaveBeenCalled();
    await act(async () => {
      ok = await state().update(change, { denetimsiz: true });
    });
    expect(ok).toBe(true);
  });

  it('answers false and shows the error when the change throws on bad input', async () => {
    const store = testStore();
    const state = await mount(store);
    let ok: boolean | undefined;
    await act(async () => {
      ok = await state().update(() => {
        throw new RangeError('hesap bulunamadı: yok');
      });
    });
    expect(ok).toBe(false);
    expect(screen.getByRole('alert').textContent).toContain('hesap bulunamadı: yok');
    expect(store.save).not.toHaveBeenCalled();
  });

  it('purges expired trash once after the first load and keeps the trash out of data', async () => {
    let initial = trashRecord(sample(), 'kr', '2026-10-01');
    initial = trashRecord(initial, 'od', '2026-11-10');
    const store = testStore(initial);
    const state = await mount(store);
    await act(async () => {});
    expect(store.save).toHaveBeenCalledTimes(1);
    expect(state().ham.portfolio.loans).toEqual([]);
    expect(state().ham.portfolio.overdrafts).toHaveLength(1);
    expect(state().data.portfolio.overdrafts).toEqual([]);
  });

  it('filters the shown data by owner and hides archived records', async () => {
    const initial = sample();
    initial.labels.k3 = { ...initial.labels.k3, archived: true };
    const state = await mount(testStore(initial));
    const ids = () => (state().aktif.portfolio.cards ?? []).map((c) => c.account.source_id);
    expect(ids()).toEqual(['k1', 'k2']);
    expect(state().data.portfolio.cards).toHaveLength(3);
    act(() => state().setSahip('firma'));
    expect(ids()).toEqual(['k1', 'k2']);
    expect(state().aktif.portfolio.loans).toEqual([]);
    expect(state().yeniSahip).toBe('firma');
  });

  it('opens layers, returns to the one behind, and jumps to the calendar', async () => {
    const state = await mount(testStore());
    act(() =>
      state().open({ type: 'detail', ref: 'k1', geri: { type: 'settings', sayfa: 'arsiv' } }),
    );
    expect(state().katman?.type).toBe('detail');
    act(() => state().close());
    expect(state().katman).toEqual({ type: 'settings', sayfa: 'arsiv' });
    act(() => state().close());
    expect(state().katman).toBeNull();
    act(() => state().takvimdeAc('2026-12-01'));
    expect([state().sekme, state().takvimGun]).toEqual(['takvim', '2026-12-01']);
  });

  it('refuses useApp outside the provider', () => {
    function Lost() {
      useApp();
      return null;
    }
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => render(<Lost />)).toThrow('useApp AppProvider dışında');
  });
});

describe('AppProvider shown data', () => {
  it('plans a varying bill at its recent average', async () => {
    const initial = sample();
    initial.portfolio.obligations![1] = {
      ...initial.portfolio.obligations![1],
      first_date: '2026-08-05',
      amount: 10_000,
    };
    initial.labels.fatura = { name: 'Elektrik', degisken: true };
    initial.portfolio.payments = ['2026-09-07', '2026-10-05', '2026-11-05'].map((paid_on, i) => ({
      id: `p${i}`,
      target_type: 'obligation_item' as const,
      target_id: itemId({
        kind: 'recurring',
        id: 'fatura',
        date: `2026-${['09', '10', '11'][i]}-05`,
      }),
      paid_on,
      kind: 'other' as const,
      amount: [20_000, 30_000, 40_000][i],
    }));
    const state = await mount(testStore(initial));
    expect(state().aktif.portfolio.obligations!.find((o) => o.id === 'fatura')!.amount).toBe(
      30_000,
    );
    expect(state().data.portfolio.obligations!.find((o) => o.id === 'fatura')!.amount).toBe(10_000);
  });
});
