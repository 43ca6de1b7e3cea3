import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { useApp } from '../../app/state';
import { reverseSubmission, type PaySubmission } from '../../engine';
import { MODAL_REACHES } from '../kit';

// The notice after a dated payment: one at a time, a newer payment replaces it.
const SHOWN_MS = 5000;

let current: { sub: PaySubmission; seq: number } | null = null;
let seq = 0;
const listeners = new Set<() => void>();
const emit = () => listeners.forEach((l) => l());

export function showUndo(sub: PaySubmission) {
  current = { sub, seq: ++seq };
  emit();
}

function hide(at: number) {
  if (current?.seq !== at) return;
  current = null;
  emit();
}

const subscribe = (l: () => void) => {
  listeners.add(l);
  return () => listeners.delete(l);
};

/** "Ödeme kaydedildi" with "Geri al"; undoing writes a reversal, the payment itself stays. */
export function UndoNotice() {
  const { update, ctx } = useApp();
  const notice = useSyncExternalStore(subscribe, () => current);
  const undone = useRef(new Set<string>());

  // The notice stays while the focus or the pointer is on it, then its time runs again.
  const [held, setHeld] = useState(false);
  useEffect(() => {
    if (!notice || held) return;
    const t = setTimeout(() => hide(notice.seq), SHOWN_MS);
    return () => clearTimeout(t);
  }, [notice, held]);

  const undo = () => {
    if (!notice) return;
    const { sub } = notice;
    hide(notice.seq);
    // A second press of the same notice never writes a second reversal.
    if (undone.current.has(sub.payment.id)) return;
    undone.current.add(sub.payment.id);
    void update((d) =>
      reverseSubmission(d, sub, { id: crypto.randomUUID(), paid_on: ctx.today }),
    ).then((ok) => {
      if (!ok) undone.current.delete(sub.payment.id);
    });
  };

  return (
    <div className="geri-al-alani" role="status" aria-live="polite">
      {notice && (
        <div
          className="geri-al"
          onFocus={() => setHeld(true)}
          onBlur={() => setHeld(false)}
          onMouseEnter={() => setHeld(true)}
          onMouseLeave={() => setHeld(false)}
        >
          <span>Ödeme kaydedildi</span>
          <button
            type="button"
            className="dugme kucuk ikincil"
            onClick={undo}
            {...{ [MODAL_REACHES]: '' }}
          >
            Geri al
          </button>
        </div>
      )}
    </div>
  );
}
