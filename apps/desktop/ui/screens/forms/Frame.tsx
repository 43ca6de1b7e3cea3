import { useId, useState, type FormEvent, type ReactNode } from 'react';
import { useApp, type Katman } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  activeOwners,
  addOwner,
  addRecord,
  assignOwner,
  editRecord,
  ownerIdOrDefault,
  type AppData,
  type Label,
  type NewEntries,
} from '../../engine';
import {
  Icon,
  Modal,
  OwnerPicker,
  type DeclaredForm,
  type Fields,
  type ModalVariant,
} from '../kit';
import './forms.css';

/** The record an edit form opened with, or none for an add form. */
export interface FormTarget {
  ref: string | null;
}

export function targetOf(katman: Katman): FormTarget {
  return {
    ref: katman.type === 'edit' || katman.type === 'edit-card' ? String(katman.ref ?? '') : null,
  };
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

/** What a record form's declaration builds: the label and the entries of the record with this id. */
export type BuiltRecord = (id: string) => { label: Label; entries: NewEntries };

/** Saves an added record, or merges an edited one into the stored record. */
function useRecordSave(ref: string | null) {
  const { ctx } = useApp();
  const save = useSave();
  return (owner: string, build: BuiltRecord) => {
    const id = ref ?? crypto.randomUUID();
    const { label, entries } = build(id);
    return save(
      editRecord(ref, (d) => addRecord(d, id, label, entries), ctx.today),
      id,
      owner,
    );
  };
}

/** A declared record form in its frame, with the owner picker first: "… ekle" / "… düzenle". */
export function RecordForm<F extends Fields>({
  form,
  refId,
  title,
  submit,
  variant,
  lead,
  children,
}: {
  form: DeclaredForm<F, BuiltRecord>;
  refId: string | null;
  /** The add title and the edit title. */
  title: readonly [string, string];
  /** The add form's submit text; an edit says "Kaydet". */
  submit: string;
  variant?: ModalVariant;
  /** What stands above the owner picker. */
  lead?: ReactNode;
  children: ReactNode;
}) {
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);
  const send = () => {
    const built = form.submit();
    if (built) void save(owner, built);
  };
  return (
    <FormFrame
      title={refId ? title[1] : title[0]}
      submit={refId ? 'Kaydet' : submit}
      target={{ ref: refId }}
      variant={variant}
      onSubmit={send}
    >
      {lead}
      {picker}
      {children}
    </FormFrame>
  );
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
  const back = () =>
    target.ref ? open({ type: 'detail', ref: target.ref }) : open({ type: 'add' });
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
