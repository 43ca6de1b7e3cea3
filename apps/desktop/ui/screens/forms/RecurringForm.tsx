import { useState } from 'react';
import { useApp } from '../../app/state';
import {
  categoriesOf,
  findRecord,
  type Frequency,
  type Label,
  type Obligation,
} from '../../engine';
import {
  ChoiceField,
  Disclosure,
  InlineAdd,
  SelectField,
  TextField,
  amountFieldText,
  declareForm,
  field,
  optionalDateField,
  requiredDateField,
  useDeclaredForm,
} from '../kit';
import { RecordForm, type BuiltRecord } from './Frame';
import { BANK_SOURCE, MORE, cardOptions } from './LoanForms';

const FREQUENCIES = [
  { id: 'monthly', label: 'Her ay' },
  { id: 'quarterly', label: '3 ayda bir' },
  { id: 'yearly', label: 'Her yıl' },
] as const;

const varies = (v: Record<string, string>) => v.degisken === '1';

const recurringForm = (old: Label | undefined) =>
  declareForm({
    fields: {
      tur: {},
      ad: field.requiredText('Ad', {
        hint: 'Aynı türden birden fazla olabilir: Ev elektriği, İş elektriği, Depo elektriği',
        input: { maxLength: 40 },
      }),
      tutar: {
        ...field.amount('Tutar'),
        label: (v: Record<string, string>) => (varies(v) ? 'Yaklaşık tutar' : 'Tutar'),
        hint: (v: Record<string, string>) =>
          varies(v)
            ? 'İlk tahmin. Ödedikçe son 3 faturanın ortalaması kullanılır, tutar yaklaşık görünür.'
            : 'Fatura gibi her ay değişiyorsa aşağıdan işaretle',
      },
      degisken: {},
      siklik: { label: 'Ne sıklıkla' },
      ilk: field.date('İlk ödeme tarihi'),
      bitis: {
        ...field.optionalDate('Bitiş tarihi', { hint: 'Boşsa süresiz', section: MORE }),
        read: (text: string, v: Record<string, string>) => {
          const r = optionalDateField(text);
          const first = requiredDateField(v.ilk).value;
          return r.value && first && r.value < first
            ? { error: 'Bitiş ilk tarihten önce olamaz' }
            : r;
        },
      },
      kaynak: {
        label: 'Nereden ödeniyor',
        section: MORE,
        hint: (v: Record<string, string>) =>
          v.kaynak !== BANK_SOURCE && v.kaynak !== 'cash'
            ? 'Karta yansır: tutar kartın ekstresinde sayılır, ayrıca ödenecek gibi görünmez'
            : undefined,
      },
    },
    build:
      (values, v): BuiltRecord =>
      (id) => {
        const name = values.ad;
        const ob: Obligation = {
          id,
          kind: 'recurring',
          name,
          source_id: v.kaynak,
          amount: values.tutar,
          first_date: values.ilk,
          frequency: v.siklik as Frequency,
          count: null,
        };
        if (values.bitis) ob.end_date = values.bitis;
        const l: Label = { name };
        if (v.tur) l.category = v.tur;
        if (varies(v)) l.degisken = true;
        else if (old?.degisken !== undefined) l.degisken = false;
        return { label: l, entries: { obligations: [ob] } };
      },
  });

/** The recurring payment form: "Düzenli ödeme ekle" / "Düzenli ödeme düzenle". */
export function RecurringForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId
    ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined)
    : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useDeclaredForm(recurringForm(label), () => ({
    tur: label?.category ?? '',
    ad: label?.name ?? old?.name ?? '',
    tutar: amountFieldText(old?.amount),
    degisken: label?.degisken ? '1' : '',
    siklik: old?.frequency ?? 'monthly',
    ilk: old?.first_date ?? '',
    bitis: old?.end_date ?? '',
    kaynak: old?.source_id ?? BANK_SOURCE,
  }));
  const [added, setAdded] = useState<string[]>([]);
  const [newOpen, setNewOpen] = useState(false);
  const categories = [
    ...categoriesOf(data.labels),
    ...added.filter((c) => !categoriesOf(data.labels).includes(c)),
  ];
  const varying = varies(form.v);

  const choose = (c: string) => {
    const name = form.v.ad;
    if (name.trim() === '' || name === form.v.tur) form.set('ad', c);
    form.set('tur', c);
  };
  const addCategory = (c: string) => {
    setAdded((a) => [...a, c]);
    choose(c);
    setNewOpen(false);
  };

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Düzenli ödeme ekle', 'Düzenli ödeme düzenle']}
      submit="Ödemeyi ekle"
    >
      <fieldset className="alan">
        <legend className="alan-ad">Tür</legend>
        <div className="tur-cipleri">
          {categories.map((c) => (
            <button
              key={c}
              type="button"
              className="secim-cip"
              aria-pressed={c === form.v.tur}
              onClick={() => choose(c)}
            >
              {c}
            </button>
          ))}
          <button
            type="button"
            className="secim-cip yeni"
            aria-expanded={newOpen}
            onClick={() => setNewOpen((o) => !o)}
          >
            + Yeni tür
          </button>
        </div>
        {newOpen && (
          <InlineAdd
            className="yeni-tur"
            label="Yeni tür"
            placeholder="Örn. Jeneratör bakımı"
            onAdd={addCategory}
          />
        )}
      </fieldset>
      <TextField
        form={form}
        k="ad"
        placeholder={
          form.v.tur ? `Örn. Ev ${form.v.tur.toLocaleLowerCase('tr')}` : 'Örn. Ofis kirası'
        }
      />
      <TextField form={form} k="tutar" />
      <label className="onay">
        <input
          type="checkbox"
          checked={varying}
          onChange={(e) => form.set('degisken', e.target.checked ? '1' : '')}
        />
        <span>
          Tutar her ay değişir
          <small>Elektrik, su, doğalgaz gibi faturalar</small>
        </span>
      </label>
      <ChoiceField form={form} k="siklik" options={FREQUENCIES} />
      <TextField form={form} k="ilk" />
      <Disclosure {...form.section(MORE)} summary="bitiş, nereden ödendiği">
        <TextField form={form} k="bitis" />
        <SelectField
          form={form}
          k="kaynak"
          options={[
            { value: BANK_SOURCE, label: 'Banka hesabı (otomatik ödeme / havale)' },
            { value: 'cash', label: 'Nakit / gişe (elden ödüyorum)' },
            ...cardOptions(data, ' (kart)'),
          ]}
        />
      </Disclosure>
    </RecordForm>
  );
}
