import { useEffect, useId, useRef, useState } from 'react';
import { useApp } from '../../app/state';
import {
  addRate,
  fxFormSubmit,
  fxFormTitle,
  limitFormSubmit,
  rateFormSubmit,
  setCardLimit,
  setFxRate,
  type FxUnit,
} from '../../engine';

// The drawer's inner forms: they replace their block while open and focus their first field.

function useFirstFocus() {
  const first = useRef<HTMLInputElement>(null);
  useEffect(() => first.current?.focus(), []);
  return first;
}

/** The form's texts, each typed edit clearing the error the last submit showed. */
function useFormTexts<K extends string>(initial: Record<K, string>) {
  const [texts, setTexts] = useState(initial);
  const [error, setError] = useState<string | null>(null);
  const edit = (k: K) => (t: string) => {
    setTexts((old) => ({ ...old, [k]: t }));
    setError(null);
  };
  return { texts, edit, error, setError };
}

function FormShell({
  id,
  title,
  error,
  hint,
  onCancel,
  onSubmit,
  children,
}: {
  id: string;
  title: string;
  error: string | null;
  hint?: string;
  onCancel(): void;
  onSubmit(): Promise<void>;
  children: React.ReactNode;
}) {
  return (
    <section className="ayrinti-bolum ic-form" aria-labelledby={`${id}-baslik`}>
      <h3 id={`${id}-baslik`}>{title}</h3>
      <form
        id={id}
        className="ic-form-alanlar"
        noValidate
        onSubmit={(e) => {
          e.preventDefault();
          void onSubmit();
        }}
      >
        {children}
      </form>
      {error ? (
        <p role="alert" className="form-hata">
          {error}
        </p>
      ) : (
        hint && <p className="soluk">{hint}</p>
      )}
      <div className="ic-form-eylem">
        <button type="button" className="dugme ikincil" onClick={onCancel}>
          Vazgeç
        </button>
        <button type="submit" form={id} className="dugme">
          Kaydet
        </button>
      </div>
    </section>
  );
}

/** One labelled field of a drawer form; typing clears the form's error. */
function InnerField({
  id,
  label,
  value,
  onChange,
  inputRef,
  ...input
}: {
  id: string;
  label: React.ReactNode;
  value: string;
  onChange(text: string): void;
  inputRef?: React.Ref<HTMLInputElement>;
} & Omit<React.InputHTMLAttributes<HTMLInputElement>, 'onChange' | 'value' | 'id'>) {
  return (
    <div className="od-alan">
      <label htmlFor={id}>{label}</label>
      <input
        ref={inputRef}
        id={id}
        value={value}
        onChange={(e) => onChange(e.target.value)}
        {...input}
      />
    </div>
  );
}

export function RateForm({ id, isLoan, onDone }: { id: string; isLoan: boolean; onDone(): void }) {
  const { ctx, update } = useApp();
  const formId = useId();
  const { texts, edit, error, setError } = useFormTexts({
    rate: '',
    date: ctx.today,
    installment: '',
  });
  const { rate, date, installment } = texts;
  const first = useFirstFocus();
  const submit = async () => {
    const r = rateFormSubmit({ ref: id, rate, date, installment: isLoan ? installment : null });
    if (!r.ok) return setError(r.error);
    if (await update((d) => addRate(d, r.rate, ctx.today))) onDone();
  };
  return (
    <FormShell
      id={formId}
      title="Oranı güncelle"
      error={error}
      hint="Eski oran saklanır; o güne kadarki hesaplar eski oranla yapılır."
      onCancel={onDone}
      onSubmit={submit}
    >
      <InnerField
        inputRef={first}
        id={`${formId}-oran`}
        label="Yeni oran (aylık %)"
        inputMode="decimal"
        placeholder="4,25"
        value={rate}
        onChange={edit('rate')}
      />
      <InnerField
        id={`${formId}-tarih`}
        label="Geçerli olduğu gün"
        type="date"
        value={date}
        onChange={edit('date')}
      />
      {isLoan && (
        <div className="od-alan">
          <label htmlFor={`${formId}-taksit`}>
            Bankanın bildirdiği yeni taksit (değişmediyse boş bırak)
          </label>
          <input
            id={`${formId}-taksit`}
            inputMode="decimal"
            placeholder="₺"
            value={installment}
            onChange={(e) => edit('installment')(e.target.value)}
          />
        </div>
      )}
    </FormShell>
  );
}

export function LimitForm({ id, onDone }: { id: string; onDone(): void }) {
  const { ctx, update } = useApp();
  const formId = useId();
  const { texts, edit, error, setError } = useFormTexts({ text: '' });
  const { text } = texts;
  const first = useFirstFocus();
  const submit = async () => {
    const r = limitFormSubmit(text);
    if (!r.ok) return setError(r.error);
    if (await update((d) => setCardLimit(d, id, r.value, ctx.today))) onDone();
  };
  return (
    <FormShell
      id={formId}
      title="Limitini ekle"
      error={error}
      hint="Kullanılabilir limit ve asgari ödeme tahmini için gerekir."
      onCancel={onDone}
      onSubmit={submit}
    >
      <div className="od-alan">
        <label htmlFor={`${formId}-limit`}>Kart limiti</label>
        <input
          ref={first}
          id={`${formId}-limit`}
          inputMode="decimal"
          placeholder="₺"
          value={text}
          aria-invalid={error ? true : undefined}
          onChange={(e) => edit('text')(e.target.value)}
        />
      </div>
    </FormShell>
  );
}

export function FxForm({ unit, onDone }: { unit: FxUnit; onDone(): void }) {
  const { ctx, update } = useApp();
  const formId = useId();
  const { texts, edit, error, setError } = useFormTexts({ rate: '', date: ctx.today });
  const { rate, date } = texts;
  const first = useFirstFocus();
  const gold = unit === 'XAU_G';
  const submit = async () => {
    const r = fxFormSubmit({ unit, rate, date, today: ctx.today });
    if (!r.ok) return setError(r.error);
    if (await update((d) => setFxRate(d, r.rate))) onDone();
  };
  return (
    <FormShell
      id={formId}
      title={fxFormTitle(unit)}
      error={error}
      hint="Eski değerler saklanır; TL karşılıkları o günden sonra bu değerle hesaplanır."
      onCancel={onDone}
      onSubmit={submit}
    >
      <InnerField
        inputRef={first}
        id={`${formId}-kur`}
        label={gold ? '1 gram altın (₺)' : `1 ${unit} (₺)`}
        inputMode="decimal"
        placeholder={gold ? '3.215,40' : '41,50'}
        value={rate}
        onChange={edit('rate')}
      />
      <InnerField
        id={`${formId}-tarih`}
        label="Geçerli olduğu gün"
        type="date"
        max={ctx.today}
        value={date}
        onChange={edit('date')}
      />
    </FormShell>
  );
}
