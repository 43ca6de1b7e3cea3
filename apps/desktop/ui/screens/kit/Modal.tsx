import { useEffect, useId, useRef, type KeyboardEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';
import { MODAL_REACHES, NOT_FIRST, focusables, modalClosed, modalOpened, reachedFromModal } from './modalFocus';

export type ModalVariant = 'dialog' | 'sheet' | 'drawer';

/**
 * The frame of every dialog, sheet and drawer: backdrop, titled section, close button, body
 * and footer, with focus held inside while it is open and returned when it closes.
 */
export function Modal({
  title,
  onClose,
  children,
  footer,
  variant = 'dialog',
  className,
}: {
  title: ReactNode;
  onClose(): void;
  children: ReactNode;
  footer?: ReactNode;
  variant?: ModalVariant;
  className?: string;
}) {
  const titleId = useId();
  const section = useRef<HTMLElement>(null);
  const body = useRef<HTMLDivElement>(null);

  // Escape still closes when the focus fell out of the modal (a pressed control that went
  // away leaves it on the page body).
  const closeRef = useRef(onClose);
  useEffect(() => {
    closeRef.current = onClose;
  });
  useEffect(() => {
    const onKey = (e: globalThis.KeyboardEvent) => {
      // From a control outside the modal that its cycle takes in, Tab goes back into it.
      const from = e.target;
      if (e.key === 'Tab' && from instanceof HTMLElement && from.hasAttribute(MODAL_REACHES) && section.current) {
        const inside = focusables(section.current, true);
        if (inside.length) {
          e.preventDefault();
          (e.shiftKey ? inside[inside.length - 1] : inside[0]).focus();
        }
        return;
      }
      if (e.key !== 'Escape' || e.defaultPrevented) return;
      const t = e.target;
      if (t instanceof Element && t.closest('[role="dialog"][aria-modal="true"]')) return;
      e.preventDefault();
      closeRef.current();
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);

  useEffect(() => {
    modalOpened();
    // A body may name the control that takes the focus first; else its first control does.
    const marked = body.current?.querySelector<HTMLElement>('[data-autofocus]:not([disabled])');
    // A control that acts at once on a record ("Geri al") never takes the first focus.
    const first =
      marked ??
      (body.current ? focusables(body.current).find((el) => !el.hasAttribute(NOT_FIRST)) : undefined);
    (first ?? section.current)?.focus();
    return modalClosed;
  }, []);

  const onKeyDown = (e: KeyboardEvent) => {
    if (e.key === 'Escape') {
      e.stopPropagation();
      e.preventDefault();
      onClose();
      return;
    }
    if (e.key !== 'Tab' || !section.current) return;
    const list = focusables(section.current, true);
    if (list.length === 0) {
      e.preventDefault();
      return;
    }
    // The cycle runs through the modal, then the controls outside it that it takes in.
    const outside = reachedFromModal();
    const first = list[0];
    const last = list[list.length - 1];
    const active = document.activeElement;
    if (e.shiftKey && (active === first || active === section.current)) {
      e.preventDefault();
      (outside.at(-1) ?? last).focus();
    } else if (!e.shiftKey && active === last) {
      e.preventDefault();
      (outside[0] ?? first).focus();
    }
  };

  return createPortal(
    <div
      className={`modal-arka modal-${variant}`}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <section
        ref={section}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        tabIndex={-1}
        className={`modal ${className ?? ''}`}
        onKeyDown={onKeyDown}
      >
        <header className="modal-baslik">
          <h2 id={titleId}>{title}</h2>
          <button type="button" className="modal-kapat" aria-label="Kapat" onClick={onClose}>
            ×
          </button>
        </header>
        <div ref={body} className="modal-govde">
          {children}
        </div>
        {footer && <footer className="modal-alt">{footer}</footer>}
      </section>
    </div>,
    document.body,
  );
}
