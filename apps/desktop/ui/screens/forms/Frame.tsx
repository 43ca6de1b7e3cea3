import { useId, useState, type FormEvent, type ReactNode } from 'react';
import { useApp, type Katman } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  activeOwners,
  addOwner,
  assignOwner,
  ownerIdOrDefault,
  type AppData,
} from '../../engine';
import { Icon, Modal, OwnerPicker, type ModalVariant } from '../kit';
import './forms.css';

/** The record an edit form opened with, or none for an add form. */
export interface FormTarget {
  ref: string | null;
}

export function targetOf(katman: Katman): FormTarget {
  return { ref: katman.type === 'edit' || katman.type === 'edit-card' ? String(katman.ref ?? '') : null };
}

/** The owner picker's state: the default owner for new records, else the record's own. */
export function useOwner(ref: string | null) {
  const { data, yeniSahip, update } = useApp();
  const { yazilabilir } = useSharing();
  const [owner, setOwner] = useState(() =>
    ref ? ownerIdOrDefault(data.portfolio, ref) : yeniSahip,
  );
  const owners = activeOwners(data.portfolio).filter((o) => o.id === owner || yazilabilir(o.id));
  const picker = (
    <OwnerPicker
      owners={owners}
      value={owner}
      onChange={setOwner}
      onAdd={(name, color) => {
        const id = crypto.randomUUID();
        void update((d) => addOwner(d, { id, name, color })).then((saved) => {
          if (saved) setOwner(id);
        });
      }}
    />
  );
  return { owner, picker };
}

/** Saves a change, gives the record its owner and opens its detail drawer. */
export function useSave() {
  const { update, open } = useApp();
  return async (change: (d: AppData) => AppData, id: string, owner: string) => {
    const saved = await update((d) => assignOwner(change(d), id, owner));
    if (saved) open({ type: 'detail', ref: id });
    return saved;
  };
}

/** The form's modal: title, the form body and a footer with the back and submit buttons. */
export function FormFrame({
  title,
  submit,
  target,
  variant = 'dialog',
  onSubmit,
  children,
  className,
}: {
  title: string;
  submit: string;
  target: FormTarget;
  variant?: ModalVariant;
  onSubmit(): void;
  children: ReactNode;
  className?: string;
}) {
  const { open, close } = useApp();
  const id = useId();
  const back = () => (target.ref ? open({ type: 'detail', ref: target.ref }) : open({ type: 'add' }));
  const send = (e: FormEvent) => {
    e.preventDefault();
    onSubmit();
  };
  return (
    <Modal
      title={title}
      onClose={close}
      variant={variant}
      className={`form-modal${className ? ` ${className}` : ''}`}
      footer={
        <>
          <button type="button" className="dugme ikincil" onClick={back}>
            <Icon name="geri" size={16} /> Geri
          </button>
          <button type="submit" form={id} className="dugme">
            {submit}
          </button>
        </>
      }
    >
      <form id={id} noValidate className="kayit-formu" onSubmit={send}>
        {children}
      </form>
    </Modal>
  );
}

/** The record is gone: nothing to edit. */
export function Missing() {
  const { close } = useApp();
  return (
    <Modal title="Düzenle" onClose={close}>
      <p>Bu kayıt bulunamadı.</p>
    </Modal>
  );
}
