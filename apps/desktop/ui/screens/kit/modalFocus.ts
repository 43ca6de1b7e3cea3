// Focus bookkeeping shared by every modal of the page: the element to return to, how many
// modals are open, and the inert marks on the frame behind them.

const FOCUSABLE = [
  'a[href]',
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  'summary',
  '[tabindex]:not([tabindex^="-"])',
].join(',');

/** Marks the parts of the frame that go inert while a modal is open. */
export const INERT_SCOPE = 'data-modal-arka';
/** Marks a control that a modal never focuses first. */
export const NOT_FIRST = 'data-ilk-odak-degil';
/** Marks a control outside the modals that Tab still reaches from one (the undo notice). */
export const MODAL_REACHES = 'data-modal-ulasir';

/** The visible controls outside the modal that its Tab cycle takes in. */
export function reachedFromModal(): HTMLElement[] {
  return Array.from(document.querySelectorAll<HTMLElement>(`[${MODAL_REACHES}]`)).filter(
    (el) => !el.closest(MODAL),
  );
}
const MODAL = '[role="dialog"][aria-modal="true"]';

let open = 0;
let lastOutside: HTMLElement | null = null;
let held: HTMLElement | null = null;
let listening = false;

function listen() {
  if (listening || typeof document === 'undefined') return;
  listening = true;
  document.addEventListener('focusin', (e) => {
    const t = e.target;
    if (t instanceof HTMLElement && !t.closest(MODAL)) lastOutside = t;
  });
}
listen();

export function focusables(root: ParentNode, visibleOnly = false): HTMLElement[] {
  const all = Array.from(root.querySelectorAll<HTMLElement>(FOCUSABLE));
  if (!visibleOnly) return all;
  // Without layout (a test document) nothing has boxes: then every element counts.
  const shown = all.filter((el) => el.getClientRects().length > 0);
  return shown.length > 0 ? shown : all;
}

function setInert(on: boolean) {
  for (const el of document.querySelectorAll<HTMLElement>(`[${INERT_SCOPE}]`)) {
    if (on) el.setAttribute('inert', '');
    else el.removeAttribute('inert');
  }
}

export function modalOpened() {
  listen();
  if (open++ === 0) {
    const active = document.activeElement;
    held = active instanceof HTMLElement && !active.closest(MODAL) ? active : lastOutside;
    setInert(true);
  }
}

export function modalClosed() {
  open = Math.max(0, open - 1);
  // A layer replaced by another closes and opens in one go: decide after the current event.
  setTimeout(() => {
    if (open > 0) return;
    setInert(false);
    const back = held;
    held = null;
    if (back?.isConnected) back.focus();
  }, 0);
}
