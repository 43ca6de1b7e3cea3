import { useId, useMemo, useRef, useState } from 'react';
import type { Katman } from '../../app/state';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  formatMoney,
  minimumHint,
  parseTryAmountField,
  recordGradient,
  repeatsPeriod,
  shortDateText,
  statementFormModel,
  statementSubmit,
  suggestedDue,
  suggestedDueHint,
  type StatementErrors,
  type StatementFormModel,
} from '../../engine';
import { KindIcon, Modal } from '../kit';
import '../pay/pay.css';
import './statement.css';

type CardModel = Extract<StatementFormModel, { kind: 'card' }>;

/** The `statement` layer: one card statement with its due date, minimum and, maybe, a new rate. */
export function StatementHost({ katman }: { katman: Katman }) {
  const { data, ctx, close } = useApp();
  const ref = String(katman.ref ?? '');
  // The card as it was when the form opened; saving closes it.
  const [model] = useState(() => statementFormModel(data, ref, ctx));
  if (model.kind !== 'card') {
    return (
      <Modal
        title="Ekstre gir"
        onClose={close}
        footer={
          <button type="button" className="dugme ikincil" onClick={close}>
            Kapat
          </button>
        }
      >
        <p>
          {model.kind === 'missing'
            ? 'Kart bulunamadı.'
            : 'Ek kartın harcamaları ana kartın ekstresinde; ekstreyi ana karta gir.'}
        </p>
      </Modal>
    );
  }
  return <StatementForm key={ref} model={model} />;
}

function Field({
  id,
  label,
  error,
  hint,
  children,
}: {
  id: string;
  label: string;
  error?: string;
  hint?: string;
  children: React.ReactNode;
}) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>{label}</label>
      {children}
      {error ? (
        <small id={`${id}-not`} className="hata">
          {error}
        </small>
      ) : (
        hint && <small id={`${id}-not`}>{hint}</small>
      )}
    </div>
  );
}

function StatementForm({ model }: { model: CardModel }) {
  const { close, update } = useApp();
  const { yetkiOf } = useSharing();
  const may = yetkiOf(model.ref).duzenle;
  const id = useId();
  const [cut, setCut] = useState(model.suggested ?? '');
  const [due, setDue] = useState(() => (model.suggested ? (suggestedDue(model, model.suggested) ?? '') : ''));
  const [dueEdited, setDueEdited] = useState(false);
  const [amount, setAmount] = useState('');
  const [minimum, setMinimum] = useState('');
  const [rateOpen, setRateOpen] = useState(false);
  const [rate, setRate] = useState('');
  const [errors, setErrors] = useState<StatementErrors>({});
  const saving = useRef(false);

  const suggestion = useMemo(() => (cut ? suggestedDue(model, cut) : null), [model, cut]);
  const repeated = useMemo(() => repeatsPeriod(model, cut), [model, cut]);
  const minHint = useMemo(
    () => (minimum.trim() ? 'İsteğe bağlı' : minimumHint(model, amount, cut)),
    [model, amount, minimum, cut],
  );
  const typed = parseTryAmountField(amount);
  const clear = (...keys: (keyof StatementErrors)[]) =>
    setErrors((e) => {
      const next = { ...e };
      for (const k of keys) delete next[k];
      return next;
    });

  const submit = async () => {
    if (saving.current || !may) return;
    const r = statementSubmit(model, {
      cut,
      due,
      amount,
      minimum,
      rate: rateOpen ? rate : null,
      id: crypto.randomUUID(),
    });
    if (!r.ok) {
      setErrors(r.errors);
      return;
    }
    saving.current = true;
    const ok = await update(r.change);
    saving.current = false;
    if (ok) close();
  };

  const label = model.label;
  const gradient = recordGradient(label, 'card');
  const f = (name: string) => `${id}-${name}`;
  const describedBy = (name: keyof StatementErrors) => (errors[name] ? `${f(name)}-not` : undefined);

  return (
    <Modal
      title="Ekstre gir"
      onClose={close}
      className="ekstre-modal"
      footer={
        <>
          <button type="button" className="dugme ikincil" onClick={close}>
            Vazgeç
          </button>
          <button type="submit" form={id} className="dugme ekstre" disabled={!may}>
            Kaydet
          </button>
        </>
      }
    >
      <form
        id={id}
        className="ekstre-formu"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void submit();
        }}
      >
        <div className="ekstre-onizleme" style={gradient ? { background: gradient } : undefined}>
          <div className="ekstre-kart">
            <KindIcon kind="card" label={label} name={model.name} size={28} />
            <strong>{model.name}</strong>
            {label?.last4 && <span>{`•••• ${label.last4}`}</span>}
          </div>
          <dl>
            <div>
              <dt>Kesim</dt>
              <dd>{cut ? shortDateText(cut) : '—'}</dd>
            </div>
            <div>
              <dt>Dönem borcu</dt>
              <dd>{typed.kind === 'ok' ? formatMoney(typed.value, { style: 'compact' }) : '—'}</dd>
            </div>
            <div>
              <dt>Son ödeme</dt>
              <dd>{due ? shortDateText(due) : '—'}</dd>
            </div>
          </dl>
        </div>

        <div className="ekstre-alanlar">
          <Field id={f('cut')} label="Kesim tarihi" error={errors.cut}>
            <input
              id={f('cut')}
              type="date"
              value={cut}
              aria-invalid={!!errors.cut || undefined}
              aria-describedby={describedBy('cut')}
              onChange={(e) => {
                const v = e.target.value;
                setCut(v);
                clear('cut', 'due');
                if (!dueEdited) setDue((v && suggestedDue(model, v)) || '');
              }}
            />
          </Field>
          <Field
            id={f('due')}
            label="Son ödeme"
            error={errors.due}
            hint={due && due === suggestion ? suggestedDueHint(model, cut) : undefined}
          >
            <input
              id={f('due')}
              type="date"
              value={due}
              min={cut || undefined}
              aria-invalid={!!errors.due || undefined}
              aria-describedby={errors.due || (due && due === suggestion) ? `${f('due')}-not` : undefined}
              onChange={(e) => {
                setDue(e.target.value);
                setDueEdited(true);
                clear('due');
              }}
            />
          </Field>
          <Field id={f('amount')} label="Dönem borcu" error={errors.amount}>
            <div className="onekli">
              <span aria-hidden="true">₺</span>
              <input
                id={f('amount')}
                type="text"
                inputMode="decimal"
                autoComplete="off"
                placeholder="0,00"
                value={amount}
                data-autofocus
                aria-invalid={!!errors.amount || undefined}
                aria-describedby={describedBy('amount')}
                onChange={(e) => {
                  setAmount(e.target.value);
                  clear('amount');
                }}
              />
            </div>
          </Field>
          <Field id={f('minimum')} label="Asgari ödeme" error={errors.minimum} hint={minHint}>
            <div className="onekli">
              <span aria-hidden="true">₺</span>
              <input
                id={f('minimum')}
                type="text"
                inputMode="decimal"
                autoComplete="off"
                placeholder="0,00"
                value={minimum}
                aria-invalid={!!errors.minimum || undefined}
                aria-describedby={`${f('minimum')}-not`}
                onChange={(e) => {
                  setMinimum(e.target.value);
                  clear('minimum');
                }}
              />
            </div>
          </Field>
        </div>

        <div className="ekstre-oran">
          <span>
            {'Aylık faiz oranı '}
            <strong>{model.rateText}</strong>
          </span>
          <button
            type="button"
            className="bag"
            aria-expanded={rateOpen}
            onClick={() => {
              setRateOpen((o) => !o);
              setRate('');
              clear('rate');
            }}
          >
            {rateOpen ? 'Vazgeç' : model.rateBp === null ? 'Oranı ekle' : 'Oranı güncelle'}
          </button>
        </div>
        {rateOpen && (
          <Field
            id={f('rate')}
            label="Yeni oran"
            error={errors.rate}
            hint="Bugünden geçerli; eski oran önceki hesaplarda kalır"
          >
            <div className="onekli">
              <span aria-hidden="true">%</span>
              <input
                id={f('rate')}
                type="text"
                inputMode="decimal"
                autoComplete="off"
                placeholder="4,25"
                value={rate}
                autoFocus
                aria-invalid={!!errors.rate || undefined}
                aria-describedby={`${f('rate')}-not`}
                onChange={(e) => {
                  setRate(e.target.value);
                  clear('rate');
                }}
              />
            </div>
          </Field>
        )}
        {repeated && (
          <p className="form-not uyari-not">Bu dönemin ekstresi zaten girilmiş; kaydedersen yenisiyle değişir.</p>
        )}
      </form>
    </Modal>
  );
}
