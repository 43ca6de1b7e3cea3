// @vitest-environment jsdom
import { act, cleanup, renderHook } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import * as field from './fieldKinds';
import { declareForm, readFields, useDeclaredForm } from './formEngine';

afterEach(cleanup);

const spec = declareForm({
  fields: {
    ad: field.requiredText('Ad'),
    not: {},
    tutar: field.amount('Tutar', { section: 'diger' }),
    sayi: field.count('Sayı', 12, '6', { section: 'diger' }),
  },
  rules: (values) => (values.tutar < values.sayi ? { sayi: 'Sayı tutardan büyük' } : {}),
  build: (values) => values,
});

const start = (texts: Partial<Record<'ad' | 'not' | 'tutar' | 'sayi', string>>) =>
  renderHook(() =>
    useDeclaredForm(spec, () => ({ ad: '', not: '', tutar: '', sayi: '', ...texts })),
  );

describe('declared forms', () => {
  it('reads every field in order; a field without a reader gives its text', () => {
    const r = readFields(spec.fields, { ad: ' Ev ', not: 'x', tutar: '12,5', sayi: '99' });
    expect(r.order).toEqual(['ad', 'not', 'tutar', 'sayi']);
    expect(r.values).toEqual({ ad: 'Ev', not: 'x', tutar: 1250 });
    expect(Object.keys(r.errors)).toEqual(['sayi']);
  });

  it('a failure shows every error, opens the sections of failed fields and builds nothing', () => {
    const { result } = start({ ad: 'Ev' });
    expect(result.current.section('diger').open).toBe(false);
    let built: unknown = 'unset';
    act(() => {
      built = result.current.submit();
    });
    expect(built).toBeNull();
    expect(Object.keys(result.current.err)).toEqual(['tutar', 'sayi']);
    expect(result.current.section('diger').open).toBe(true);
    act(() => result.current.set('tutar', '5'));
    expect(Object.keys(result.current.err)).toEqual(['sayi']);
  });

  it('rules between fields run once every field read; then the record is built', () => {
    const { result } = start({ ad: 'Ev', tutar: '0,03', sayi: '4' });
    act(() => void result.current.submit());
    expect(result.current.err).toEqual({ sayi: 'Sayı tutardan büyük' });
    act(() => result.current.set('sayi', '2'));
    let built: unknown;
    act(() => {
      built = result.current.submit();
    });
    expect(built).toEqual({ ad: 'Ev', not: '', tutar: 3, sayi: 2 });
  });

  it("the form's own error goes with the next edit", () => {
    const { result } = start({});
    act(() => result.current.setFormError('Ödeme tarihini seç'));
    expect(result.current.error).toBe('Ödeme tarihini seç');
    act(() => result.current.set('not', 'a'));
    expect(result.current.error).toBeNull();
  });
});
