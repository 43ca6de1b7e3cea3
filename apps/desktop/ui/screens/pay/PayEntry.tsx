import { useEffect, useId, useMemo, useRef, useState, type ReactNode, type RefObject } from 'react';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  applyPaySubmission,
  findPayableItem,
  openPayAfterText,
  openPayModel,
  openPaySubmit,
  payFormModel,
  paySubmit,
  wholeBalanceText,
  type OpenPayModel,
  type PayChoiceId,
  type PayableItemModel,
} from '../../engine';
import {
  Amount,
  KindIcon,
  declareForm,
  useDeclaredForm,
  type DeclaredForm,
  type Fields,
  type FormState,
} from '../kit';
import { showUndo } from './undo';
import './pay.css';

/** What a form hands to its frame: a modal of its own, or the quick dialog's inner view. */
export interface FrameParts {
  title: string;
  body: ReactNode;
  footer: ReactNode;
}
export type Frame = (parts: FrameParts) => ReactNode;

export interface EntryProps {
  itemRef: string;
  frame: Frame;
  /** "Vazgeç" and "Kapat". */
  onCancel(): void;
  /** After a saved payment. */
  onSaved(): void;
  /** Inside another dialog: the form takes the focus itself. */
  embedded?: boolean;
}

export const isOpenEnded = (ref: string) => ref.startsWith('kmh:') || ref.startsWith('kisi:');

/** The payment entry for an item reference: the open-ended form or the dated one. */
export function PayEntry(props: EntryProps) {
  return isOpenEnded(props.itemRef) ? <OpenPayForm {...props} /> : <DatedPayForm {...props} />;
}

function useEmbeddedFocus(embedded: boolean | undefined, key: unknown) {
  const root = useRef<HTMLFormElement>(null);
  useEffect(() => {
    if (!embedded && key === undefined) return;
    const form = root.current;
    // Without a marked control (a debt in another unit) the way back takes the focus.
    (
      form?.querySelector<HTMLElement>('[data-autofocus]') ??
      form?.parentElement?.querySelector('button')
    )?.focus();
    // Only when the marked control changes, not on every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  return root;
}

function Missing({
  title,
  text,
  frame,
  onCancel,
}: {
  title: string;
  text: string;
  frame: Frame;
  onCancel(): void;
}) {
  return frame({
    title,
    body: <p>{text}</p>,
    footer: (
      <button type="button" className="dugme ikincil" onClick={onCancel}>
        Kapat
      </button>
    ),
  });
}

type PayTexts = Record<'choice' | 'amount' | 'date', string>;
type Outcome = { ok: true } | { ok: false; error: string };

/** The payment's texts: the engine reads them when the form is sent. */
const payForm = <R extends Outcome>(read: (v: PayTexts) => R) =>
  declareForm({
    fields: { choice: {}, amount: { label: 'Tutar' }, date: { label: 'Ödeme tarihi' } },
    build: (_, v) => read(v),
  });

/** What both entries hold: the declared texts, the form's id and focus, and the right to pay. */
function usePayState<R extends Outcome>(
  ref: string,
  read: (v: PayTexts, today: string) => R,
  choice: string,
  embedded: boolean | undefined,
) {
  const { ctx } = useApp();
  const { yetkiOf } = useSharing();
  const today = ctx.today;
  const form = useDeclaredForm(
    payForm((v) => read(v, today)),
    () => ({
      choice,
      amount: '',
      date: today,
    }),
  );
  const formId = useId();
  // The dated entry moves the focus with its choice; the open one only on opening.
  const root = useEmbeddedFocus(embedded, choice ? form.v.choice : undefined);
  return { form, formId, root, may: yetkiOf(ref).ode, today };
}

/** Sends a payment form once at a time: the engine's error stays on the form, a success is saved. */
function usePaySend<R extends Outcome>(
  form: DeclaredForm<Fields, R>,
  may: boolean,
  save: (r: Extract<R, { ok: true }>) => Promise<boolean>,
  after: (r: Extract<R, { ok: true }>) => void,
) {
  const saving = useRef(false);
  return async () => {
    if (saving.current || !may) return;
    const r = form.submit();
    if (!r) return;
    if (!r.ok) {
      form.setFormError((r as { error: string }).error);
      return;
    }
    const done = r as Extract<R, { ok: true }>;
    saving.current = true;
    const ok = await save(done);
    saving.current = false;
    if (ok) after(done);
  };
}

function DateField({
  id,
  form,
  max,
}: {
  id: string;
  form: FormState<keyof PayTexts>;
  max: string;
}) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>{form.fields.date?.label as string}</label>
      <input
        id={id}
        type="date"
        value={form.v.date}
        max={max}
        onChange={(e) => form.set('date', e.target.value)}
      />
    </div>
  );
}

function MoneyField({
  id,
  form,
  label,
  prefix,
}: {
  id: string;
  form: FormState<keyof PayTexts>;
  label?: string;
  prefix: string;
}) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>{label ?? (form.fields.amount?.label as string)}</label>
      <div className="onekli">
        <span aria-hidden="true">{prefix}</span>
        <input
          id={id}
          type="text"
          inputMode="decimal"
          autoComplete="off"
          placeholder="0,00"
          value={form.v.amount}
          data-autofocus
          onChange={(e) => form.set('amount', e.target.value)}
        />
      </div>
    </div>
  );
}

/** The form element both entries share: head, fields and the form's error. */
function PayFormBody({
  root,
  id,
  head,
  error,
  onSubmit,
  children,
}: {
  root: RefObject<HTMLFormElement | null>;
  id: string;
  head: ReactNode;
  error: string | null;
  onSubmit(): void;
  children: ReactNode;
}) {
  return (
    <form
      ref={root}
      id={id}
      className="odeme-formu"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        onSubmit();
      }}
    >
      {head}
      {children}
      {error && (
        <p role="alert" className="form-hata">
          {error}
        </p>
      )}
    </form>
  );
}

function PayHead({
  icon,
  name,
  line,
  balanceLabel,
  balance,
}: {
  icon: ReactNode;
  name: string;
  line: ReactNode;
  balanceLabel: string;
  balance: ReactNode;
}) {
  return (
    <div className="odeme-bas">
      {icon}
      <div className="odeme-bas-metin">
        <strong>{name}</strong>
        <small>{line}</small>
      </div>
      <div className="odeme-kalan">
        <small>{balanceLabel}</small>
        {balance}
      </div>
    </div>
  );
}

function PayFooter({
  onCancel,
  formId,
  may,
  submit,
}: {
  onCancel(): void;
  formId: string;
  may: boolean;
  submit?: string;
}) {
  return (
    <>
      <button type="button" className="dugme ikincil" onClick={onCancel}>
        Vazgeç
      </button>
      {submit && (
        <button type="submit" form={formId} className="dugme odendi" disabled={!may}>
          {submit}
        </button>
      )}
    </>
  );
}

function DatedPayForm({ itemRef, ...rest }: EntryProps) {
  const { frame, onCancel } = rest;
  const { data, ctx } = useApp();
  const item = useMemo(() => findPayableItem(data, ctx, itemRef), [data, ctx, itemRef]);
  // The item as it was when the form opened: a save must not redraw the form as paid.
  const [shown] = useState(item);
  const current = shown ?? item;
  if (!current)
    return (
      <Missing
        title="Ödendi"
        text="Bu ödeme bulunamadı. Kayıt değişmiş ya da silinmiş olabilir."
        frame={frame}
        onCancel={onCancel}
      />
    );
  return <DatedForm item={current} {...rest} />;
}

function DatedForm({
  item,
  onSaved,
  ...rest
}: Omit<EntryProps, 'itemRef'> & { item: PayableItemModel }) {
  const { ctx, update, open } = useApp();
  const model = useMemo(() => payFormModel(item, ctx.today), [item, ctx.today]);
  const { form, formId, root, may, today } = usePayState(
    item.ref,
    (v, day) =>
      paySubmit(
        item,
        {
          choice: v.choice as PayChoiceId,
          amount: v.amount,
          date: v.date,
          id: crypto.randomUUID(),
        },
        day,
      ),
    model.initial,
    rest.embedded,
  );
  const { frame, onCancel } = rest;
  const choice = form.v.choice as PayChoiceId;
  const foreign = model.foreignNote !== null;
  const submit = usePaySend(
    form,
    may,
    (r) => update((d) => applyPaySubmission(d, r.value)),
    (r) => {
      showUndo(r.value);
      onSaved();
    },
  );

  const head = (
    <PayHead
      icon={<KindIcon kind={item.kind} label={item.label} name={item.name} />}
      name={item.name}
      line={model.head}
      balanceLabel="Kalan"
      balance={<Amount className="tutar" text={model.remaining} />}
    />
  );
  const body = (
    <PayFormBody
      root={root}
      id={formId}
      head={head}
      error={form.error}
      onSubmit={() => void submit()}
    >
      {model.futureNote && <p className="form-not">{model.futureNote}</p>}
      {foreign ? (
        <p className="form-not">{model.foreignNote}</p>
      ) : (
        <>
          <fieldset className="od-secenekler">
            <legend>Ne kadar ödedin?</legend>
            {model.choices.map((c) => {
              const disabled = c.reason !== null && c.amount === null;
              const reasonId = `${formId}-${c.id}-neden`;
              return (
                <label key={c.id} className={`od-secenek${disabled ? ' od-kapali' : ''}`}>
                  <input
                    type="radio"
                    name={`${formId}-secim`}
                    value={c.id}
                    checked={choice === c.id}
                    disabled={disabled}
                    aria-describedby={disabled ? reasonId : undefined}
                    data-autofocus={choice === c.id && c.id !== 'diger' ? true : undefined}
                    onChange={() => form.set('choice', c.id)}
                  />
                  <span className="od-secenek-metin">
                    <span>{c.title}</span>
                    {disabled && <small id={reasonId}>{c.reason}</small>}
                  </span>
                  {c.amount && <Amount className="tutar" text={c.amount} />}
                </label>
              );
            })}
          </fieldset>
          {model.undividableNote && <p className="form-not">{model.undividableNote}</p>}
          {model.statementLink && (
            <button
              type="button"
              className="bag"
              onClick={() => open({ type: 'statement', ref: item.ref })}
            >
              Ekstreyi gir ›
            </button>
          )}
          {choice === 'diger' && <MoneyField id={`${formId}-tutar`} form={form} prefix="₺" />}
          <DateField id={`${formId}-tarih`} form={form} max={today} />
        </>
      )}
    </PayFormBody>
  );
  const submitText = choice === 'isaret' ? 'Ödendi olarak işaretle' : 'Ödemeyi kaydet';
  const footer = (
    <PayFooter
      onCancel={onCancel}
      formId={formId}
      may={may}
      submit={foreign ? undefined : submitText}
    />
  );
  return frame({ title: 'Ödendi', body, footer });
}

function OpenPayForm({ itemRef, ...rest }: EntryProps) {
  const { frame, onCancel } = rest;
  const { data, ctx } = useApp();
  const live = useMemo(() => openPayModel(data, itemRef, ctx), [data, itemRef, ctx]);
  const [model] = useState(live);
  if (!model) {
    const title = itemRef.startsWith('kmh:') ? "KMH'ye ödeme" : 'Kişiye borç ödemesi';
    return <Missing title={title} text="Kayıt bulunamadı." frame={frame} onCancel={onCancel} />;
  }
  return <OpenForm model={model} {...rest} />;
}

function OpenForm({
  model,
  onSaved,
  ...rest
}: Omit<EntryProps, 'itemRef'> & { model: OpenPayModel }) {
  const { data, update } = useApp();
  const { form, formId, root, may, today } = usePayState(
    model.ref,
    (v, day) =>
      openPaySubmit(model, { amount: v.amount, date: v.date, id: crypto.randomUUID() }, day),
    '',
    rest.embedded,
  );
  const { frame, onCancel } = rest;
  const submit = usePaySend(form, may, (r) => update(r.change), onSaved);

  const head = (
    <PayHead
      icon={<KindIcon kind={model.kind} label={data.labels[model.ref]} name={model.name} />}
      name={model.name}
      line={model.line}
      balanceLabel={model.balanceLabel}
      balance={<span className="tutar">{model.balanceText}</span>}
    />
  );
  const body = (
    <PayFormBody
      root={root}
      id={formId}
      head={head}
      error={form.error}
      onSubmit={() => void submit()}
    >
      <MoneyField
        id={`${formId}-tutar`}
        form={form}
        label="Ne kadar ödedin?"
        prefix={model.prefix}
      />
      <p className="form-ipucu">
        {openPayAfterText(model, form.v.amount)}
        <button
          type="button"
          className="bag"
          onClick={() => form.set('amount', wholeBalanceText(model))}
        >
          Tamamını kapat
        </button>
      </p>
      <DateField id={`${formId}-tarih`} form={form} max={today} />
    </PayFormBody>
  );
  const footer = (
    <PayFooter onCancel={onCancel} formId={formId} may={may} submit="Ödemeyi kaydet" />
  );
  return frame({ title: model.title, body, footer });
}
