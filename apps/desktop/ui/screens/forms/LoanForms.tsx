import { useState } from 'react';
import { useApp } from '../../app/state';
import {
  addRecord,
  bankById,
  bankLabelFields,
  editRecord,
  findRecord,
  type AppData,
  type Label,
  type Loan,
  type Obligation,
} from '../../engine';
import {
  BankAndName,
  Disclosure,
  SelectField,
  TextField,
  amountFieldText,
  countField,
  optionalAmountField,
  optionalDateField,
  optionalRateField,
  rateFieldText,
  readAll,
  requiredAmountField,
  requiredBankField,
  requiredDateField,
  requiredTextField,
  useForm,
} from '../kit';
import { FormFrame, useOwner, useSave } from './Frame';

/** Saves an added record, or merges an edited one into the stored record. */
export function useRecordSave(ref: string | null) {
  const { ctx } = useApp();
  const save = useSave();
  return (owner: string, build: (id: string) => { label: Label; add: (d: AppData, id: string, label: Label) => AppData }) => {
    const id = ref ?? crypto.randomUUID();
    const { label, add } = build(id);
    return save(editRecord(ref, (d) => add(d, id, label), ctx.today), id, owner);
  };
}

export function failSections<K extends string>(
  errors: Partial<Record<K, string>>,
  section: readonly K[],
  open: (b: boolean) => void,
) {
  if (section.some((k) => errors[k])) open(true);
}

type LoanKey = 'banka' | 'ad' | 'taksit' | 'ilk' | 'sayi' | 'faiz' | 'cekilen' | 'kullanim';

/** The loan form: "Kredi ekle" / "Kredi düzenle". */
export function LoanForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as Loan | undefined) : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useForm<LoanKey>(() => ({
    banka: bankById(label?.bank_id) ? label!.bank_id! : '',
    ad: label?.name ?? '',
    taksit: amountFieldText(old?.installment_amount),
    ilk: old?.first_date ?? '',
    sayi: old ? String(old.count) : '',
    faiz: rateFieldText(old?.rates[0]?.rate_monthly_bp),
    cekilen: amountFieldText(old?.principal),
    kullanim: old?.drawn_on ?? '',
  }));
  const [more, setMore] = useState(false);
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<LoanKey>([
      ['banka', () => requiredBankField(v.banka)],
      ['taksit', () => requiredAmountField(v.taksit)],
      ['ilk', () => requiredDateField(v.ilk)],
      ['sayi', () => countField(v.sayi, 480)],
      ['faiz', () => optionalRateField(v.faiz)],
      ['cekilen', () => optionalAmountField(v.cekilen)],
      ['kullanim', () => optionalDateField(v.kullanim)],
    ]);
    if (order.some((k) => errors[k])) {
      failSections(errors, ['faiz', 'cekilen', 'kullanim'], setMore);
      form.fail(errors, order);
      return;
    }
    const b = bankById(v.banka)!;
    const drawn = values.kullanim as string | null;
    const first = values.ilk as string;
    void save(owner, (id) => {
      const loan: Loan = {
        id,
        principal: values.cekilen as number | null,
        installment_amount: values.taksit as number,
        count: values.sayi as number,
        first_date: first,
        frequency: 'monthly',
        drawn_on: drawn,
        tax_profile: old?.tax_profile ?? 'individual',
        rates:
          values.faiz === null
            ? []
            : [{ rate_monthly_bp: values.faiz as number, valid_from: drawn ?? first, installment_amount: null }],
        balance_snapshots: [],
        early_close_fee_bp: old?.early_close_fee_bp ?? null,
      };
      return {
        label: { name: v.ad.trim() || `${b.name} kredisi`, ...bankLabelFields(b) },
        add: (d, i, l) => addRecord(d, i, l, { loans: [loan] }),
      };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Kredi düzenle' : 'Kredi ekle'}
      submit={refId ? 'Kaydet' : 'Krediyi ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <BankAndName
        form={form}
        bankKey="banka"
        nameKey="ad"
        label="Kredi adı"
        placeholder={(b) => (b ? `${b.name} kredisi` : 'Örn. İhtiyaç kredisi')}
      />
      <TextField form={form} k="taksit" label="Taksit tutarı" suffix="₺" inputMode="decimal" />
      <div className="alan-satiri">
        <TextField form={form} k="ilk" label="İlk taksit tarihi" type="date" />
        <TextField form={form} k="sayi" label="Taksit sayısı" suffix="taksit" placeholder="12" inputMode="numeric" />
      </div>
      <Disclosure open={more} onToggle={() => setMore((m) => !m)} summary="faiz, çekilen tutar, kullanım tarihi">
        <TextField
          form={form}
          k="faiz"
          label="Aylık faiz oranı"
          suffix="%"
          placeholder="3,25"
          hint="Kalan borç bununla bulunur"
          inputMode="decimal"
        />
        <div className="alan-satiri">
          <TextField form={form} k="cekilen" label="Çekilen tutar" suffix="₺" inputMode="decimal" />
          <TextField form={form} k="kullanim" label="Kullanım tarihi" type="date" />
        </div>
      </Disclosure>
    </FormFrame>
  );
}

type InstKey = 'ad' | 'taksit' | 'sayi' | 'ilk' | 'kart';

export const BANK_SOURCE = 'bank';

/** Every card of the portfolio by its label's name. */
export function cardOptions(data: AppData, suffix = '') {
  return (data.portfolio.cards ?? []).map((c) => ({
    value: c.account.source_id,
    label: `${data.labels[c.account.source_id]?.name || 'Kart'}${suffix}`,
  }));
}

/** The installment purchase form: "Taksit ekle" / "Taksiti düzenle". */
export function InstallmentForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined) : undefined;
  const cards = cardOptions(data);
  const form = useForm<InstKey>(() => ({
    ad: old ? (data.labels[refId!]?.name ?? old.name ?? '') : '',
    taksit: amountFieldText(old?.amount),
    sayi: old?.count ? String(old.count) : '',
    ilk: old?.first_date ?? '',
    kart: old ? (old.source_id ?? BANK_SOURCE) : (cards[0]?.value ?? BANK_SOURCE),
  }));
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<InstKey>([
      ['ad', () => requiredTextField(v.ad)],
      ['taksit', () => requiredAmountField(v.taksit)],
      ['sayi', () => countField(v.sayi, 120)],
      ['ilk', () => requiredDateField(v.ilk)],
    ]);
    if (order.some((k) => errors[k])) {
      form.fail(errors, order);
      return;
    }
    const name = values.ad as string;
    void save(owner, (id) => {
      const ob: Obligation = {
        id,
        kind: 'installment',
        name,
        source_id: v.kart,
        amount: values.taksit as number,
        first_date: values.ilk as string,
        frequency: 'monthly',
        count: values.sayi as number,
      };
      return { label: { name }, add: (d, i, l) => addRecord(d, i, l, { obligations: [ob] }) };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Taksiti düzenle' : 'Taksit ekle'}
      submit={refId ? 'Kaydet' : 'Taksiti ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <TextField form={form} k="ad" label="Ne aldın" placeholder="Örn. Buzdolabı" maxLength={40} />
      <div className="alan-satiri">
        <TextField form={form} k="taksit" label="Aylık taksit" suffix="₺" inputMode="decimal" />
        <TextField form={form} k="sayi" label="Taksit sayısı" suffix="taksit" placeholder="6" inputMode="numeric" />
      </div>
      <TextField form={form} k="ilk" label="İlk taksit tarihi" type="date" />
      <SelectField
        form={form}
        k="kart"
        label="Hangi karttan"
        hint={
          form.v.kart !== BANK_SOURCE
            ? 'Taksit kartın ekstresinde sayılır; ayrıca ödenecek gibi görünmez'
            : undefined
        }
        options={[...cards, { value: BANK_SOURCE, label: 'Kartsız (mağaza / banka hesabı)' }]}
      />
    </FormFrame>
  );
}
