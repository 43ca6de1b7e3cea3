import { useEffect, useId, useMemo, useRef, useState, type ReactNode } from 'react';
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
  type PayChoiceId,
  type PayableItemModel,
} from '../../engine';
import { Amount, KindIcon } from '../kit';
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
    (form?.querySelector<HTMLElement>('[data-autofocus]') ?? form?.parentElement?.querySelector('button'))?.focus();
    // Only when the marked control changes, not on every render.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key]);
  return root;
}

function Missing({ title, text, frame, onCancel }: { title: string; text: string; frame: Frame; onCancel(): void }) {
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

function DateField({ id, value, max, onChange }: { id: string; value: string; max: string; onChange(v: string): void }) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>Ödeme tarihi</label>
      <input id={id} type="date" value={value} max={max} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}

function MoneyField({
  id,
  label,
  prefix,
  value,
  onChange,
  invalid,
  autoFocus,
}: {
  id: string;
  label: string;
  prefix: string;
  value: string;
  onChange(v: string): void;
  invalid?: boolean;
  autoFocus?: boolean;
}) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>{label}</label>
      <div className="onekli">
        <span aria-hidden="true">{prefix}</span>
        <input
          id={id}
          type="text"
          inputMode="decimal"
          autoComplete="off"
          placeholder="0,00"
          value={value}
          aria-invalid={invalid || undefined}
          data-autofocus={autoFocus || undefined}
          onChange={(e) => onChange(e.target.value)}
        />
      </div>
    </div>
  );
}

function DatedPayForm({ itemRef, frame, onCancel, onSaved, embedded }: EntryProps) {
  const { tahmini, ctx } = useApp();
  const item = useMemo(() => findPayableItem(tahmini, ctx, itemRef), [tahmini, ctx, itemRef]);
  // The item as it was when the form opened: a save must not redraw the form as paid.
  const [shown] = useState(item);
  const current = shown ?? item;
  if (!current)
    return <Missing title="Ödendi" text="Bu ödeme bulunamadı. Kayıt değişmiş ya da silinmiş olabilir." frame={frame} onCancel={onCancel} />;
  return <DatedForm item={current} frame={frame} onCancel={onCancel} onSaved={onSaved} embedded={embedded} />;
}

function DatedForm({
  item,
  frame,
  onCancel,
  onSaved,
  embedded,
}: Omit<EntryProps, 'itemRef'> & { item: PayableItemModel }) {
  const { ctx, update, open } = useApp();
  const { yetkiOf } = useSharing();
  const today = ctx.today;
  const model = useMemo(() => payFormModel(item, today), [item, today]);
  const [choice, setChoice] = useState<PayChoiceId>(model.initial);
  const [amount, setAmount] = useState('');
  const [date, setDate] = useState(today);
  const [error, setError] = useState<string | null>(null);
  const saving = useRef(false);
  const formId = useId();
  const root = useEmbeddedFocus(embedded, choice);
  const may = yetkiOf(item.ref).ode;
  const foreign = model.foreignNote !== null;

  const edit = <T,>(set: (v: T) => void) => (v: T) => {
    set(v);
    setError(null);
  };

  const submit = async () => {
    if (saving.current || !may) return;
    const r = paySubmit(item, { choice, amount, date, id: crypto.randomUUID() }, today);
    if (!r.ok) {
      setError(r.error);
      return;
    }
    saving.current = true;
    const ok = await update((d) => applyPaySubmission(d, r.value));
    saving.current = false;
    if (!ok) return;
    showUndo(r.value);
    onSaved();
  };

  const body = (
    <form
      ref={root}
      id={formId}
      className="odeme-formu"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        void submit();
      }}
    >
      <div className="odeme-bas">
        <KindIcon kind={item.kind} label={item.label} name={item.name} />
        <div className="odeme-bas-metin">
          <strong>{item.name}</strong>
          <small>{model.head}</small>
        </div>
        <div className="odeme-kalan">
          <small>Kalan</small>
          <Amount className="tutar" text={model.remaining} />
        </div>
      </div>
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
                    onChange={() => edit(setChoice)(c.id)}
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
            <button type="button" className="bag" onClick={() => open({ type: 'statement', ref: item.ref })}>
              Ekstreyi gir ›
            </button>
          )}
          {choice === 'diger' && (
            <MoneyField
              id={`${formId}-tutar`}
              label="Tutar"
              prefix="₺"
              value={amount}
              onChange={edit(setAmount)}
              autoFocus
            />
          )}
          <DateField id={`${formId}-tarih`} value={date} max={today} onChange={edit(setDate)} />
        </>
      )}
      {error && (
        <p role="alert" className="form-hata">
          {error}
        </p>
      )}
    </form>
  );

  const footer = (
    <>
      <button type="button" className="dugme ikincil" onClick={onCancel}>
        Vazgeç
      </button>
      {!foreign && (
        <button type="submit" form={formId} className="dugme odendi" disabled={!may}>
          {choice === 'isaret' ? 'Ödendi olarak işaretle' : 'Ödemeyi kaydet'}
        </button>
      )}
    </>
  );
  return frame({ title: 'Ödendi', body, footer });
}

function OpenPayForm({ itemRef, frame, onCancel, onSaved, embedded }: EntryProps) {
  const { data, ctx, update } = useApp();
  const { yetkiOf } = useSharing();
  const today = ctx.today;
  const live = useMemo(() => openPayModel(data, itemRef, ctx), [data, itemRef, ctx]);
  const [model] = useState(live);
  const [amount, setAmount] = useState('');
  const [date, setDate] = useState(today);
  const [error, setError] = useState<string | null>(null);
  const saving = useRef(false);
  const formId = useId();
  const root = useEmbeddedFocus(embedded, undefined);

  if (!model) {
    const title = itemRef.startsWith('kmh:') ? "KMH'ye ödeme" : 'Kişiye borç ödemesi';
    return <Missing title={title} text="Kayıt bulunamadı." frame={frame} onCancel={onCancel} />;
  }
  const may = yetkiOf(model.ref).ode;
  const after = openPayAfterText(model, amount);

  const submit = async () => {
    if (saving.current || !may) return;
    const r = openPaySubmit(model, { amount, date, id: crypto.randomUUID() }, today);
    if (!r.ok) {
      setError(r.error);
      return;
    }
    saving.current = true;
    const ok = await update(r.change);
    saving.current = false;
    if (ok) onSaved();
  };

  const body = (
    <form
      ref={root}
      id={formId}
      className="odeme-formu"
      noValidate
      onSubmit={(e) => {
        e.preventDefault();
        void submit();
      }}
    >
      <div className="odeme-bas">
        <KindIcon kind={model.kind} label={data.labels[model.ref]} name={model.name} />
        <div className="odeme-bas-metin">
          <strong>{model.name}</strong>
          <small>{model.line}</small>
        </div>
        <div className="odeme-kalan">
          <small>{model.balanceLabel}</small>
          <span className="tutar">{model.balanceText}</span>
        </div>
      </div>
      <MoneyField
        id={`${formId}-tutar`}
        label="Ne kadar ödedin?"
        prefix={model.prefix}
        value={amount}
        onChange={(v) => {
          setAmount(v);
          setError(null);
        }}
        autoFocus
      />
      <p className="form-ipucu">
        {after}
        <button
          type="button"
          className="bag"
          onClick={() => {
            setAmount(wholeBalanceText(model));
            setError(null);
          }}
        >
          Tamamını kapat
        </button>
      </p>
      <DateField
        id={`${formId}-tarih`}
        value={date}
        max={today}
        onChange={(v) => {
          setDate(v);
          setError(null);
        }}
      />
      {error && (
        <p role="alert" className="form-hata">
          {error}
        </p>
      )}
    </form>
  );
  const footer = (
    <>
      <button type="button" className="dugme ikincil" onClick={onCancel}>
        Vazgeç
      </button>
      <button type="submit" form={formId} className="dugme odendi" disabled={!may}>
        Ödemeyi kaydet
      </button>
    </>
  );
  return frame({ title: model.title, body, footer });
}
