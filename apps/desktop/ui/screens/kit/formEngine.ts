// The form engine: a form is a declaration of its fields (reader, label, hint, section), the
// rules that tie fields together and how the record is built; the engine keeps the typed texts,
// reads them in the declared order and shows what failed.
import { useCallback, useState, type InputHTMLAttributes, type ReactNode } from 'react';
import type { Read } from './fields';

export type Texts<K extends string> = Record<K, string>;
type AnyTexts = Record<string, string>;
type ByText<T> = T | ((v: AnyTexts) => T);

/** What a control shows for a field unless it is told otherwise. */
export type InputProps = Omit<
  InputHTMLAttributes<HTMLInputElement>,
  'onChange' | 'value' | 'id' | 'form'
> & {
  suffix?: string;
};

export interface FieldSpec<T = string> {
  label?: ByText<string>;
  hint?: ByText<ReactNode>;
  /** The disclosure the field sits in: a failed field opens it. */
  section?: string;
  /** The text field's attributes: suffix, input mode, placeholder, length. */
  input?: ByText<InputProps>;
  /** Reads the typed text (the other texts at hand); a field without a reader gives its text. */
  read?(text: string, v: AnyTexts): Read<T>;
}

export type Fields = Record<string, FieldSpec<unknown>>;
type Key<F> = keyof F & string;

/** The values of a form whose every field read. */
export type Values<F> = {
  [k in keyof F]: F[k] extends { read(text: string, v: AnyTexts): Read<infer T> } ? T : string;
};

export interface FormSpec<F extends Fields, R> {
  /** In the order they are read and the first failure is focused. */
  fields: F;
  /** Checks between fields, once every field read. */
  rules?(values: Values<F>, v: Texts<Key<F>>): Partial<Record<Key<F>, string>>;
  build(values: Values<F>, v: Texts<Key<F>>): R;
  /** Focus the first failed field (the default). */
  focus?: boolean;
}

/** Field texts and errors of one form; every field is held as text. */
export interface FormState<K extends string> {
  v: Texts<K>;
  err: Partial<Record<K, string>>;
  /** The form's own error (not a field's); any edit clears it. */
  error: string | null;
  fields: Partial<Record<K, FieldSpec<unknown>>>;
  set(key: K, text: string): void;
  setError(key: K, error: string | undefined): void;
  setFormError(error: string | null): void;
  /** Shows every error, then focuses the first failed field. */
  fail(errors: Partial<Record<K, string>>, order: readonly K[], focus?: boolean): void;
}

export const fieldId = (key: string) => `ek-${key}`;

/** A declared field's label, hint or input attributes for the current texts. */
export function shown<T>(value: ByText<T> | undefined, v: AnyTexts): T | undefined {
  return typeof value === 'function' ? (value as (v: AnyTexts) => T)(v) : value;
}

export function useForm<K extends string>(
  initial: () => Texts<K>,
  fields: Partial<Record<K, FieldSpec<unknown>>> = {},
): FormState<K> {
  const [v, setV] = useState(initial);
  const [err, setErr] = useState<Partial<Record<K, string>>>({});
  const [error, setFormError] = useState<string | null>(null);
  const set = useCallback((key: K, text: string) => {
    setV((old) => ({ ...old, [key]: text }));
    setFormError(null);
    setErr((old) => {
      if (!(key in old)) return old;
      const next = { ...old };
      delete next[key];
      return next;
    });
  }, []);
  const setError = useCallback((key: K, e: string | undefined) => {
    setErr((old) => {
      const next = { ...old };
      if (e) next[key] = e;
      else delete next[key];
      return next;
    });
  }, []);
  const fail = useCallback(
    (errors: Partial<Record<K, string>>, order: readonly K[], focus = true) => {
      setErr(errors);
      const first = order.find((k) => errors[k]);
      if (first && focus)
        requestAnimationFrame(() => document.getElementById(fieldId(first))?.focus());
    },
    [],
  );
  return { v, err, error, fields, set, setError, setFormError, fail };
}

/** Reads every declared field in order; gives the values, or the errors by field. */
export function readFields<F extends Fields>(
  fields: F,
  v: Texts<Key<F>>,
): { values: Partial<Values<F>>; errors: Partial<Record<Key<F>, string>>; order: Key<F>[] } {
  const values: Record<string, unknown> = {};
  const errors: Record<string, string> = {};
  const order = Object.keys(fields) as Key<F>[];
  for (const k of order) {
    const read = fields[k].read;
    const r = read ? read(v[k], v) : { value: v[k] };
    if (r.error !== undefined) errors[k] = r.error;
    else values[k] = r.value;
  }
  return {
    values: values as Partial<Values<F>>,
    errors: errors as Partial<Record<Key<F>, string>>,
    order,
  };
}

export interface DeclaredForm<F extends Fields, R> extends FormState<Key<F>> {
  /** The built record, or null after showing what failed. */
  submit(): R | null;
  /** A disclosure's open state and its toggle. */
  section(name: string): { open: boolean; onToggle(): void };
}

/** The state of a declared form, started from its initial texts. */
export function useDeclaredForm<F extends Fields, R>(
  spec: FormSpec<F, R>,
  initial: () => Texts<Key<F>>,
): DeclaredForm<F, R> {
  const form = useForm<Key<F>>(initial, spec.fields);
  const [opened, setOpened] = useState<ReadonlySet<string>>(new Set());
  const section = (name: string) => ({
    open: opened.has(name),
    onToggle: () =>
      setOpened((s) => {
        const next = new Set(s);
        if (!next.delete(name)) next.add(name);
        return next;
      }),
  });
  const submit = (): R | null => {
    const { values, errors, order } = readFields(spec.fields, form.v);
    const failed = () => order.some((k) => errors[k]);
    if (!failed() && spec.rules) Object.assign(errors, spec.rules(values as Values<F>, form.v));
    if (!failed()) return spec.build(values as Values<F>, form.v);
    const open = order.filter((k) => errors[k]).map((k) => spec.fields[k].section);
    if (open.some(Boolean))
      setOpened((s) => new Set([...s, ...(open.filter(Boolean) as string[])]));
    form.fail(errors, order, spec.focus ?? true);
    return null;
  };
  return { ...form, submit, section };
}

/** A declaration, typed as written so each value's type follows its reader. */
export const declareForm = <F extends Fields, R>(spec: FormSpec<F, R>) => spec;
