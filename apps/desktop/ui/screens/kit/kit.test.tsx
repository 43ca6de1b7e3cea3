// @vitest-environment jsdom
import { act, cleanup, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Amount } from './Amount';
import { BankBadge } from './KindIcon';
import { categoryLook } from './kinds';
import { Modal } from './Modal';
import { INERT_SCOPE, MODAL_REACHES } from './modalFocus';
import { UsageMeter } from './UsageRing';

afterEach(cleanup);

describe('category icons', () => {
  it.each([
    ['Elektrik', undefined, 'lightning'],
    [undefined, 'İSKİ su faturası', 'drop'],
    [undefined, 'Sugar', 'repeat'], // "su" is short: only a whole word matches
    [undefined, 'Netflix aboneliği', 'television'], // the first matching row wins
    [undefined, 'Doğalgaz', 'flame'],
    ['Diğer', 'Aidat', 'building'], // the category first, then the name
    [undefined, 'Kiralık depo', 'house'], // longer keywords match a word's start
    [undefined, 'Maaş', 'people'],
  ])('%s / %s → %s', (category, name, icon) => {
    expect(categoryLook(category, name).icon).toBe(icon);
  });
});

describe('bank badge', () => {
  it('writes in ink on light colours and in white on dark ones', () => {
    render(
      <>
        <BankBadge name="vakıfbank" colour="#FDB913" />
        <BankBadge name="İş" colour="#013682" />
        <BankBadge name="" />
      </>,
    );
    const [light, dark, none] = Array.from(
      document.querySelectorAll('.banka-rozeti'),
    ) as HTMLElement[];
    expect([light.textContent, dark.textContent, none.textContent]).toEqual(['V', 'İ', '?']);
    expect(light.style.color).toBe('var(--ink)');
    expect(dark.style.color).toBe('rgb(255, 255, 255)');
  });
});

describe('amount text', () => {
  it('draws the estimate marker smaller', () => {
    render(<Amount text="₺1.250 (yaklaşık)" />);
    expect(screen.getByText('(yaklaşık)').tagName).toBe('SMALL');
  });
});

describe('modal frame', () => {
  function Page() {
    const [open, setOpen] = useState(false);
    return (
      <>
        <div {...{ [INERT_SCOPE]: '' }}>
          <button onClick={() => setOpen(true)}>Aç</button>
        </div>
        {open && (
          <Modal title="Deneme" onClose={() => setOpen(false)} footer={<button>Kaydet</button>}>
            <input aria-label="Tutar" />
          </Modal>
        )}
      </>
    );
  }

  it('holds focus inside, closes on Escape and returns focus to the opener', async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const user = userEvent.setup({ advanceTimers: vi.advanceTimersByTime });
    render(<Page />);
    const opener = screen.getByRole('button', { name: 'Aç' });
    await user.click(opener);
    const dialog = screen.getByRole('dialog', { name: 'Deneme' });
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(document.activeElement).toBe(screen.getByRole('textbox', { name: 'Tutar' }));
    expect(opener.closest(`[${INERT_SCOPE}]`)!.hasAttribute('inert')).toBe(true);

    await user.tab(); // Kaydet, the last control
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kaydet' }));
    await user.tab(); // wraps to the first: the close button
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kapat' }));
    await user.tab({ shift: true }); // and back round to the last
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Kaydet' }));

    await user.keyboard('{Escape}');
    await act(() => vi.runAllTimersAsync());
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(opener.closest(`[${INERT_SCOPE}]`)!.hasAttribute('inert')).toBe(false);
    expect(document.activeElement).toBe(opener);
    vi.useRealTimers();
  });

  it('closes on a press of the backdrop, not of the dialog', async () => {
    const user = userEvent.setup();
    render(<Page />);
    await user.click(screen.getByRole('button', { name: 'Aç' }));
    await user.click(screen.getByRole('dialog'));
    expect(screen.getByRole('dialog')).toBeTruthy();
    await user.click(document.querySelector('.modal-arka')!);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('UsageMeter', () => {
  it.each([
    [0, '0'],
    [0.004, '0'],
    [0.456, '46'],
    [1.3, '100'],
  ])('used %s reads %s %% whatever sliver it draws', (used, now) => {
    render(<UsageMeter used={used} label="Doluluk" />);
    expect(screen.getByRole('meter', { name: 'Doluluk' }).getAttribute('aria-valuenow')).toBe(now);
  });
});

describe('the undo notice from an open dialog', () => {
  it('is reached by Tab from the dialog’s last control, and Tab goes back in', async () => {
    const user = userEvent.setup();
    render(
      <>
        <Modal title="Ayrıntı" onClose={() => {}}>
          <button type="button">Birinci</button>
          <button type="button">Son</button>
        </Modal>
        <button type="button" {...{ [MODAL_REACHES]: '' }}>
          Geri al
        </button>
      </>,
    );
    screen.getByRole('button', { name: 'Son' }).focus();
    await user.tab();
    expect(document.activeElement?.textContent).toBe('Geri al');
    await user.tab();
    expect(document.activeElement?.textContent).not.toBe('Geri al');
    expect(screen.getByRole('dialog').contains(document.activeElement)).toBe(true);
  });
});
