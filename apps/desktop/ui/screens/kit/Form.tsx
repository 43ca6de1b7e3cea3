import { useState, type ReactNode } from 'react';
import { BANKS, OWNER_PALETTE, searchBanks, type Bank } from '../../engine';
import { BANK_COUNT } from './fields';
import { fieldId, shown, type FormState, type InputProps } from './formEngine';
import { Icon } from './icons';
import { Segmented, type Segment } from './Segmented';
import './form.css';

/** The line under a field: its error as an alert, else its hint. */
export function Note({ id, error, hint }: { id: string; error?: string; hint?: ReactNode }) {
  if (error)
    return (
      <small id={`${id}-not`} className="hata" role="alert">
        {error}
      </small>
    );
  return hint ? <small id={`${id}-not`}>{hint}</small> : null;
}

/** The attributes that tie a control to its note. */
export function described(id: string, error?: string, hint?: ReactNode) {
  return {
    id,
    'aria-invalid': error ? (true as const) : undefined,
    'aria-describedby': error || hint ? `${id}-not` : undefined,
  };
}

/** The label and hint a control shows: what it is given, else the field's declaration. */
function declared<K extends string>(form: FormState<K>, k: K, label?: string, hint?: ReactNode) {
  const f = form.fields[k];
  return {
    label: label ?? shown(f?.label, form.v) ?? '',
    hint: hint ?? shown(f?.hint, form.v),
  };
}

/** A labelled text field with its suffix and note. */
export function TextField<K extends string>({
  form,
  k,
  label,
  hint,
  filter,
  onText,
  ...input
}: {
  form: FormState<K>;
  k: K;
  label?: string;
  hint?: ReactNode;
  /** Rewrites the typed text before it is kept. */
  filter?: (text: string) => string;
  /** Takes over keeping the typed text. */
  onText?: (text: string) => void;
} & InputProps) {
  const id = fieldId(k);
  const error = form.err[k];
  const { label: shownLabel, hint: shownHint } = declared(form, k, label, hint);
  const { suffix: declaredSuffix, ...declaredInput } = shown(form.fields[k]?.input, form.v) ?? {};
  const { suffix: givenSuffix, ...givenInput } = input;
  const suffix = givenSuffix ?? declaredSuffix;
  return (
    <div className="alan">
      <label htmlFor={id}>{shownLabel}</label>
      <div className={suffix ? 'sonekli' : undefined}>
        <input
          type="text"
          autoComplete="off"
          spellCheck={false}
          {...declaredInput}
          {...givenInput}
          {...described(id, error, shownHint)}
          value={form.v[k]}
          onChange={(e) =>
            onText
              ? onText(e.target.value)
              : form.set(k, filter ? filter(e.target.value) : e.target.value)
          }
        />
        {suffix && <span aria-hidden="true">{suffix}</span>}
      </div>
      <Note id={id} error={error} hint={shownHint} />
    </div>
  );
}

/** A labelled select with its note. */
export function SelectField<K extends string>({
  form,
  k,
  label,
  hint,
  options,
  disabled,
}: {
  form: FormState<K>;
  k: K;
  label?: string;
  hint?: ReactNode;
  options: readonly { value: string; label: string }[];
  disabled?: boolean;
}) {
  const id = fieldId(k);
  const error = form.err[k];
  const shownText = declared(form, k, label, hint);
  hint = shownText.hint;
  return (
    <div className="alan">
      <label htmlFor={id}>{shownText.label}</label>
      <select
        {...described(id, error, hint)}
        value={form.v[k]}
        disabled={disabled}
        onChange={(e) => form.set(k, e.target.value)}
      >
        {options.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
      <Note id={id} error={error} hint={hint} />
    </div>
  );
}

/** A segmented choice in a fieldset; the first option carries the field's id. */
export function ChoiceField<K extends string, T extends string>({
  form,
  k,
  label,
  options,
  toggle,
  onPick,
}: {
  form: FormState<K>;
  k: K;
  label?: string;
  options: readonly Segment<T>[];
  onPick?(id: T): void;
  /** Choosing the chosen option again clears the choice. */
  toggle?: boolean;
}) {
  label = declared(form, k, label).label;
  return (
    <fieldset className="alan secim">
      <legend className="alan-ad">{label}</legend>
      <Segmented
        id={fieldId(k)}
        label={label}
        options={options}
        value={form.v[k] as T}
        onChange={(id) => {
          form.set(k, toggle && form.v[k] === id ? '' : id);
          if (id !== form.v[k]) onPick?.(id);
        }}
      />
    </fieldset>
  );
}

/** "Her ayın" [−] day [+]. */
export function DayStepper<K extends string>({
  form,
  k,
  label,
  hint,
}: {
  form: FormState<K>;
  k: K;
  label?: string;
  hint?: ReactNode;
}) {
  const id = fieldId(k);
  const error = form.err[k];
  ({ label, hint } = declared(form, k, label, hint));
  const typed = /^\d+$/.test(form.v[k]) ? Number(form.v[k]) : null;
  const step = (d: number) => form.set(k, String(Math.min(31, Math.max(1, (typed ?? 1) + d))));
  return (
    <div className="alan">
      <label htmlFor={id}>{label}</label>
      <div className="gun-adimlayici">
        <span>Her ayın</span>
        <button
          type="button"
          className="dugme ikincil kucuk"
          aria-label="Bir gün önce"
          disabled={typed !== null && typed <= 1}
          onClick={() => step(-1)}
        >
          −
        </button>
        <input
          type="text"
          inputMode="numeric"
          autoComplete="off"
          spellCheck={false}
          {...described(id, error, hint)}
          value={form.v[k]}
          onChange={(e) => form.set(k, e.target.value.replace(/\D/g, '').slice(0, 2))}
        />
        <button
          type="button"
          className="dugme ikincil kucuk"
          aria-label="Bir gün sonra"
          disabled={typed !== null && typed >= 31}
          onClick={() => step(1)}
        >
          +
        </button>
      </div>
      <Note id={id} error={error} hint={hint} />
    </div>
  );
}

/** The "Diğer bilgiler" section: closed until asked for or until one of its fields failed. */
export function Disclosure({
  open,
  onToggle,
  summary,
  children,
}: {
  open: boolean;
  onToggle(): void;
  summary: string;
  children: ReactNode;
}) {
  const id = 'ek-diger';
  return (
    <div className="diger">
      <button
        type="button"
        className="diger-dugme"
        aria-expanded={open}
        aria-controls={id}
        onClick={onToggle}
      >
        <Icon name="stack" />
        <span>
          <span>
            Diğer bilgiler <span className="soluk">({summary})</span>
          </span>
          <small>sonra ekleyebilirsin</small>
        </span>
        <span className={`diger-ok${open ? ' acik' : ''}`}>
          <Icon name="chevron" />
        </span>
      </button>
      {open && (
        <div id={id} className="diger-alanlar">
          {children}
        </div>
      )}
    </div>
  );
}

/** Bank chips, the chosen one pressed, and a search over the whole catalogue. */
export function BankPicker<K extends string>({
  form,
  k,
  label = 'Banka',
  optional,
  onPick,
}: {
  form: FormState<K>;
  k: K;
  label?: string;
  optional?: boolean;
  onPick?(id: string): void;
}) {
  const [searching, setSearching] = useState(false);
  const [query, setQuery] = useState('');
  const chosen = form.v[k];
  const first = BANKS.slice(0, 8);
  const chosenBank = BANKS.find((b) => b.id === chosen);
  const chips: readonly Bank[] =
    chosenBank && !first.includes(chosenBank) ? [chosenBank, ...BANKS.slice(0, 7)] : first;
  const id = fieldId(k);
  const error = form.err[k];
  const pick = (b: Bank) => {
    const next = optional && b.id === chosen ? '' : b.id;
    form.set(k, next);
    onPick?.(next);
    setSearching(false);
    setQuery('');
  };
  const found = searchBanks(query);
  return (
    <fieldset className="alan banka-secici" aria-describedby={error ? `${id}-not` : undefined}>
      <legend className="alan-ad">{label}</legend>
      <div className="banka-cipleri">
        {chips.map((b, i) => (
          <button
            key={b.id}
            id={i === 0 ? id : undefined}
            type="button"
            className="secim-cip"
            aria-pressed={b.id === chosen}
            onClick={() => pick(b)}
          >
            {b.id === chosen && <Icon name="tamam" size={14} />}
            {b.chip}
          </button>
        ))}
        <button
          type="button"
          className="secim-cip"
          aria-expanded={searching}
          onClick={() => setSearching((s) => !s)}
        >
          Tümü ›
        </button>
      </div>
      {searching && (
        <div className="banka-ara">
          <input
            type="text"
            aria-label="Banka ara"
            autoComplete="off"
            spellCheck={false}
            placeholder={`${BANK_COUNT} banka içinde ara`}
            value={query}
            autoFocus
            onChange={(e) => setQuery(e.target.value)}
          />
          {found.length ? (
            <ul>
              {found.map((b) => (
                <li key={b.id}>
                  <button type="button" aria-pressed={b.id === chosen} onClick={() => pick(b)}>
                    {b.name}
                  </button>
                </li>
              ))}
            </ul>
          ) : (
            <p className="soluk">Bu adla banka yok</p>
          )}
        </div>
      )}
      <Note id={id} error={error} />
    </fieldset>
  );
}

/** "Profil": the owner select, with an inline row that adds a new owner. */
export function OwnerPicker({
  owners,
  value,
  onChange,
  onAdd,
}: {
  owners: readonly { id: string; name: string; color: string | null }[];
  value: string;
  onChange(id: string): void;
  onAdd(name: string, color: string): void;
}) {
  const [adding, setAdding] = useState(false);
  const [color, setColor] = useState<string>(OWNER_PALETTE[owners.length % OWNER_PALETTE.length]);
  const current = owners.find((o) => o.id === value);
  return (
    <fieldset className="alan profil-secici">
      <legend className="alan-ad">Profil</legend>
      <div className="profil-satir">
        <span
          className="renk-nokta"
          style={{ background: current?.color ?? 'var(--ink-3)' }}
          aria-hidden="true"
        />
        <select aria-label="Profil" value={value} onChange={(e) => onChange(e.target.value)}>
          {owners.map((o) => (
            <option key={o.id} value={o.id}>
              {o.name}
            </option>
          ))}
        </select>
        <button
          type="button"
          className="dugme ikincil kucuk"
          title="Yeni profil"
          aria-label="Yeni profil"
          aria-expanded={adding}
          onClick={() => setAdding((a) => !a)}
        >
          <Icon name="plus" size={16} />
        </button>
      </div>
      {adding && (
        <InlineAdd
          className="profil-ekle"
          label="Yeni profil adı"
          placeholder="Şirket ya da kişi adı"
          onAdd={(name) => {
            onAdd(name, color);
            setAdding(false);
          }}
        >
          <div role="group" aria-label="Profil rengi" className="renkler">
            {OWNER_PALETTE.map((c) => (
              <button
                key={c}
                type="button"
                aria-label={c}
                aria-pressed={c === color}
                style={{ background: c }}
                onClick={() => setColor(c)}
              />
            ))}
          </div>
        </InlineAdd>
      )}
      <small>Şirket ya da kişi; kişisel / ticari ayrı seçilir.</small>
    </fieldset>
  );
}

/** A focused name input with "Ekle" (Enter adds too), for adding an owner or a category. */
export function InlineAdd({
  className,
  label,
  placeholder,
  onAdd,
  children,
}: {
  className: string;
  label: string;
  placeholder: string;
  onAdd(text: string): void;
  children?: ReactNode;
}) {
  const [text, setText] = useState('');
  const add = () => {
    if (!text.trim()) return;
    onAdd(text.trim());
    setText('');
  };
  return (
    <div className={className}>
      <input
        type="text"
        aria-label={label}
        placeholder={placeholder}
        maxLength={32}
        autoComplete="off"
        spellCheck={false}
        autoFocus
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === 'Enter') {
            e.preventDefault();
            add();
          }
        }}
      />
      {children}
      <button type="button" className="dugme kucuk" disabled={!text.trim()} onClick={add}>
        Ekle
      </button>
    </div>
  );
}

/** The bank picker and the record's name, which defaults to a name made from the bank. */
export function BankAndName<K extends string>({
  form,
  bankKey,
  nameKey,
  label,
  placeholder,
}: {
  form: FormState<K>;
  bankKey: K;
  nameKey: K;
  label?: string;
  placeholder(bank: Bank | undefined): string;
}) {
  return (
    <>
      <BankPicker form={form} k={bankKey} />
      <TextField
        form={form}
        k={nameKey}
        label={label}
        hint="Boş bırakırsan banka adı"
        placeholder={placeholder(BANKS.find((b) => b.id === form.v[bankKey]))}
        maxLength={40}
      />
    </>
  );
}
