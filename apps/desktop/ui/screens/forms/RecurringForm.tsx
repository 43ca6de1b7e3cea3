import { useState } from 'react';
import { useApp } from '../../app/state';
import {
  addRecord,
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
  optionalDateField,
  readAll,
  requiredAmountField,
  requiredDateField,
  requiredTextField,
  useForm,
} from '../kit';
import { FormFrame, useOwner } from './Frame';
import { BANK_SOURCE, cardOptions, failSections, useRecordSave } from './LoanForms';

type Key = 'tur' | 'ad' | 'tutar' | 'degisken' | 'siklik' | 'ilk' | 'bitis' | 'kaynak';

const FREQUENCIES = [
  { id: 'monthly', label: 'Her ay' },
  { id: 'quarterly', label: '3 ayda bir' },
  { id: 'yearly', label: 'Her yıl' },
] as const;

/** The recurring payment form: "Düzenli ödeme ekle" / "Düzenli ödeme düzenle". */
export function RecurringForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined) : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useForm<Key>(() => ({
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
  const [more, setMore] = useState(false);
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);
  const categories = [...categoriesOf(data.labels), ...added.filter((c) => !categoriesOf(data.labels).includes(c))];
  const varies = form.v.degisken === '1';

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

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<Key>([
      ['ad', () => requiredTextField(v.ad)],
      ['tutar', () => requiredAmountField(v.tutar)],
      ['ilk', () => requiredDateField(v.ilk)],
      [
        'bitis',
        () => {
          const r = optionalDateField(v.bitis);
          const first = requiredDateField(v.ilk).value;
          return r.value && first && r.value < first ? { error: 'Bitiş ilk tarihten önce olamaz' } : r;
        },
      ],
    ]);
    if (order.some((k) => errors[k])) {
      failSections(errors, ['bitis'], setMore);
      form.fail(errors, order);
      return;
    }
    const name = values.ad as string;
    void save(owner, (id) => {
      const ob: Obligation = {
        id,
        kind: 'recurring',
        name,
        source_id: v.kaynak,
        amount: values.tutar as number,
        first_date: values.ilk as string,
        frequency: v.siklik as Frequency,
        count: null,
      };
      if (values.bitis) ob.end_date = values.bitis as string;
      const l: Label = { name };
      if (v.tur) l.category = v.tur;
      if (varies) l.degisken = true;
      else if (label?.degisken !== undefined) l.degisken = false;
      return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { obligations: [ob] }) };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Düzenli ödeme düzenle' : 'Düzenli ödeme ekle'}
      submit={refId ? 'Kaydet' : 'Ödemeyi ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <fieldset className="alan">
        <legend className="alan-ad">Tür</legend>
        <div className="tur-cipleri">
          {categories.map((c) => (
            <button key={c} type="button" className="secim-cip" aria-pressed={c === form.v.tur} onClick={() => choose(c)}>
              {c}
            </button>
          ))}
          <button type="button" className="secim-cip yeni" aria-expanded={newOpen} onClick={() => setNewOpen((o) => !o)}>
            + Yeni tür
          </button>
        </div>
        {newOpen && (
          <InlineAdd className="yeni-tur" label="Yeni tür" placeholder="Örn. Jeneratör bakımı" onAdd={addCategory} />
        )}
      </fieldset>
      <TextField
        form={form}
        k="ad"
        label="Ad"
        maxLength={40}
        hint="Aynı türden birden fazla olabilir: Ev elektriği, İş elektriği, Depo elektriği"
        placeholder={form.v.tur ? `Örn. Ev ${form.v.tur.toLocaleLowerCase('tr')}` : 'Örn. Ofis kirası'}
      />
      <TextField
        form={form}
        k="tutar"
        label={varies ? 'Yaklaşık tutar' : 'Tutar'}
        suffix="₺"
        inputMode="decimal"
        hint={
          varies
            ? 'İlk tahmin. Ödedikçe son 3 faturanın ortalaması kullanılır, tutar yaklaşık görünür.'
            : 'Fatura gibi her ay değişiyorsa aşağıdan işaretle'
        }
      />
      <label className="onay">
        <input
          type="checkbox"
          checked={varies}
          onChange={(e) => form.set('degisken', e.target.checked ? '1' : '')}
        />
        <span>
          Tutar her ay değişir
          <small>Elektrik, su, doğalgaz gibi faturalar</small>
        </span>
      </label>
      <ChoiceField form={form} k="siklik" label="Ne sıklıkla" options={FREQUENCIES} />
      <TextField form={form} k="ilk" label="İlk ödeme tarihi" type="date" />
      <Disclosure open={more} onToggle={() => setMore((m) => !m)} summary="bitiş, nereden ödendiği">
        <TextField form={form} k="bitis" label="Bitiş tarihi" type="date" hint="Boşsa süresiz" />
        <SelectField
          form={form}
          k="kaynak"
          label="Nereden ödeniyor"
          hint={
            form.v.kaynak !== BANK_SOURCE && form.v.kaynak !== 'cash'
              ? 'Karta yansır: tutar kartın ekstresinde sayılır, ayrıca ödenecek gibi görünmez'
              : undefined
          }
          options={[
            { value: BANK_SOURCE, label: 'Banka hesabı (otomatik ödeme / havale)' },
            { value: 'cash', label: 'Nakit / gişe (elden ödüyorum)' },
            ...cardOptions(data, ' (kart)'),
          ]}
        />
      </Disclosure>
    </FormFrame>
  );
}
