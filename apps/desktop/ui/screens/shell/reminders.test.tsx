// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Root } from '../../app/Root';
import { createMemoryStore } from '../../test-support/renderApp';
import { DESKTOP_KIND, type DataStore } from '../../app/host';
import { itemId, type AppData } from '../../engine';
import { obligation } from '../../test-support/views.fixture';
import { CLICK_EVENT, SHOWN_KEY, sendReminders, setRemindersOn } from './reminders';

const data: AppData = {
  portfolio: {
    obligations: [
      obligation('elektrik', { name: 'Elektrik', first_date: '2026-11-17', frequency: 'yearly' }),
      obligation('kira', { name: 'Kira', first_date: '2026-11-16', frequency: 'yearly' }),
      obligation('senet', { name: 'Senet', kind: 'note', count: 1, first_date: '2026-11-10' }),
    ],
    payments: [
      {
        id: 'p1',
        target_type: 'obligation_item',
        target_id: itemId({ kind: 'recurring', id: 'kira', date: '2026-11-16' }),
        paid_on: '2026-11-15',
        kind: 'full',
        amount: 50_000,
      },
    ],
  },
  labels: {},
};

let shown: { title: string; target: string }[] = [];

function desktopStore(): DataStore {
  return { ...createMemoryStore(data), kind: DESKTOP_KIND };
}

async function start(store: DataStore) {
  const view = render(<Root store={store} />);
  await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 });
  return view;
}

const day = (date: string) => vi.setSystemTime(new Date(`${date}T09:00:00+03:00`));

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  day('2026-11-16');
  shown = [];
  window.__TESSARIN__ = {
    invoke: async (command, args) => {
      if (command !== 'notification_show') throw new Error(command);
      shown.push({ title: String(args.title), target: String(args.target) });
      return true;
    },
  };
  localStorage.clear();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  delete window.__TESSARIN__;
});

describe('reminders in the desktop window', () => {
  it('shows the overdue and tomorrow items once a day, nothing paid, nothing when off', async () => {
    const store = desktopStore();
    const first = await start(store);
    await waitFor(() => expect(shown).toHaveLength(2), { timeout: 5000 });
    expect(shown).toEqual([
      { title: 'Gecikmiş ödeme: Senet', target: 'senet' },
      { title: 'Yarın son ödeme: Elektrik', target: 'elektrik' },
    ]);
    expect(await store.yerel.oku(SHOWN_KEY)).toEqual({
      gun: '2026-11-16',
      ogeler: ['installment|senet|1', 'recurring|elektrik|2026-11-17'],
    });

    act(() => {
      window.dispatchEvent(new CustomEvent(CLICK_EVENT, { detail: { target: 'elektrik' } }));
    });
    expect(await screen.findByRole('dialog', { name: /Elektrik/ })).toBeTruthy();
    first.unmount();

    // The same day again: nothing new; then reminders are turned off in the settings.
    const again = await start(store);
    await new Promise((r) => setTimeout(r, 1500));
    expect(shown).toHaveLength(2);
    fireEvent.click(screen.getByRole('button', { name: 'Ayarlar' }));
    // The settings load on their first opening.
    const toggle = await screen.findByRole(
      'switch',
      { name: 'Ödeme hatırlatmaları' },
      { timeout: 15_000 },
    );
    expect((toggle as HTMLInputElement).checked).toBe(true);
    fireEvent.click(toggle);
    expect((toggle as HTMLInputElement).checked).toBe(false);
    again.unmount();

    // The next day, while off: nothing; turned back on: that day's two.
    day('2026-11-17');
    await start(store);
    await new Promise((r) => setTimeout(r, 1500));
    expect(shown).toHaveLength(2);
    act(() => setRemindersOn(true));
    await waitFor(() => expect(shown).toHaveLength(4), { timeout: 5000 });
    expect(shown.slice(2).map((s) => s.title)).toEqual([
      'Gecikmiş ödeme: Senet',
      'Bugün son ödeme: Elektrik',
    ]);
  });

  it('remembers only what the desktop took', async () => {
    const { yerel } = createMemoryStore(data);
    const reminders = ['a', 'b'].map((key) => ({
      key,
      ref: key,
      when: 'today' as const,
      title: key,
      body: '',
    }));
    const show = vi.fn(async (n: { id: string }) => n.id === 'a');
    await sendReminders(reminders, '2026-11-16', yerel, show);
    await sendReminders(reminders, '2026-11-16', yerel, show);
    expect(show.mock.calls.map(([n]) => n.id)).toEqual(['a', 'b', 'b']);
    expect(await yerel.oku(SHOWN_KEY)).toEqual({ gun: '2026-11-16', ogeler: ['a'] });
  });

  // The host answers an error for a notification the server did not take.
  it('a failed notification is not remembered and does not stop the next ones', async () => {
    const { yerel } = createMemoryStore(data);
    const reminders = ['a', 'b', 'c'].map((key) => ({ key, ref: key, when: 'today' as const, title: key, body: '' }));
    const show = vi.fn(async (n: { id: string }) => {
      if (n.id === 'a') throw Object.assign(new Error('Dosya işlemi başarısız oldu.'), { code: 'io' });
      return true;
    });
    await sendReminders(reminders, '2026-11-16', yerel, show);
    expect(await yerel.oku(SHOWN_KEY)).toEqual({ gun: '2026-11-16', ogeler: ['b', 'c'] });

    // Without a notification service there is no point in trying the rest.
    const none = vi.fn(async () => {
      throw Object.assign(new Error('Bu platform desteklenmiyor.'), { code: 'unsupported_platform' });
    });
    await sendReminders(reminders, '2026-11-17', yerel, none);
    expect(none).toHaveBeenCalledTimes(1);
    expect(await yerel.oku(SHOWN_KEY)).toEqual({ gun: '2026-11-16', ogeler: ['b', 'c'] });
  });
});
