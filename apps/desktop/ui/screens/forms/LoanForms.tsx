import { useApp } from '../../app/state';
import {
  bankById,
  bankLabelFields,
  findRecord,
  type AppData,
  type Loan,
  type Obligation,
} from '../../engine';
import {
  BankAndName,
  Disclosure,
  SelectField,
  TextField,
  amountFieldText,
  declareForm,
  field,
  rateFieldText,
  useDeclaredForm,
} from '../kit';
import { RecordForm, type BuiltRecord } from './Frame';

export const MORE = 'diger';

const loanForm = (old: Loan | undefined) =>
  declareForm({
    fields: {
      banka: field.bank(),
      ad: { label: 'Kredi adı' },
      taksit: field.amount('Taksit tutarı'),
      ilk: field.date('İlk taksit tarihi'),
      sayi: field.count('Taksit sayısı', 480, '12'),
      faiz: field.optionalRate('Aylık faiz oranı', {
        hint: 'Kalan borç bununla bulunur',
        input: { placeholder: '3,25' },
        section: MORE,
      }),
      cekilen: field.optionalAmount('Çekilen tutar', { section: MORE }),
      kullanim: field.optionalDate('Kullanım tarihi', { section: MORE }),
    },
    build:
      (values, v): BuiltRecord =>
      (id) => {
        const b = bankById(v.banka)!;
        const loan: Loan = {
          id,
          principal: values.cekilen,
          installment_amount: values.taksit,
          count: values.sayi,
          first_date: values.ilk,
          frequency: 'monthly',
          drawn_on: values.kullanim,
          tax_profile: old?.tax_profile ?? 'individual',
          rates:
            values.faiz === null
              ? []
              : [
                  {
                    rate_monthly_bp: values.faiz,
                    valid_from: values.kullanim ?? values.ilk,
                    installment_amount: null,
                  },
                ],
          balance_snapshots: [],
          early_close_fee_bp: old?.early_close_fee_bp ?? null,
        };
        return {
          label: { name: v.ad.trim() || `${b.name} kredisi`, ...bankLabelFields(b) },
          entries: { loans: [loan] },
        };
      },
  });

/** The loan form: "Kredi ekle" / "Kredi düzenle". */
export function LoanForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as Loan | undefined) : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useDeclaredForm(loanForm(old), () => ({
    banka: bankById(label?.bank_id) ? label!.bank_id! : '',
    ad: label?.name ?? '',
    taksit: amountFieldText(old?.installment_amount),
    ilk: old?.first_date ?? '',
    sayi: old ? String(old.count) : '',
    faiz: rateFieldText(old?.rates[0]?.rate_monthly_bp),
    cekilen: amountFieldText(old?.principal),
    kullanim: old?.drawn_on ?? '',
  }));

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Kredi ekle', 'Kredi düzenle']}
      submit="Krediyi ekle"
    >
      <BankAndName
        form={form}
        bankKey="banka"
        nameKey="ad"
        placeholder={(b) => (b ? `${b.name} kredisi` : 'Örn. İhtiyaç kredisi')}
      />
      <TextField form={form} k="taksit" />
      <div className="alan-satiri">
        <TextField form={form} k="ilk" />
        <TextField form={form} k="sayi" />
      </div>
      <Disclosure {...form.section(MORE)} summary="faiz, çekilen tutar, kullanım tarihi">
        <TextField form={form} k="faiz" />
        <div className="alan-satiri">
          <TextField form={form} k="cekilen" />
          <TextField form={form} k="kullanim" />
        </div>
      </Disclosure>
    </RecordForm>
  );
}

export const BANK_SOURCE = 'bank';

/** Every card of the portfolio by its label's name. */
export function cardOptions(data: AppData, suffix = '') {
  return (data.portfolio.cards ?? []).map((c) => ({
    value: c.account.source_id,
    label: `${data.labels[c.account.source_id]?.name || 'Kart'}${suffix}`,
  }));
}

const installmentForm = declareForm({
  fields: {
    ad: field.requiredText('Ne aldın', { input: { placeholder: 'Örn. Buzdolabı', maxLength: 40 } }),
    taksit: field.amount('Aylık taksit'),
    sayi: field.count('Taksit sayısı', 120, '6'),
    ilk: field.date('İlk taksit tarihi'),
    kart: {
      label: 'Hangi karttan',
      hint: (v) =>
        v.kart !== BANK_SOURCE
          ? 'Taksit kartın ekstresinde sayılır; ayrıca ödenecek gibi görünmez'
          : undefined,
    },
  },
  build:
    (values, v): BuiltRecord =>
    (id) => {
      const ob: Obligation = {
        id,
        kind: 'installment',
        name: values.ad,
        source_id: v.kart,
        amount: values.taksit,
        first_date: values.ilk,
        frequency: 'monthly',
        count: values.sayi,
      };
      return { label: { name: values.ad }, entries: { obligations: [ob] } };
    },
});

/** The installment purchase form: "Taksit ekle" / "Taksiti düzenle". */
export function InstallmentForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId
    ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined)
    : undefined;
  const cards = cardOptions(data);
  const form = useDeclaredForm(installmentForm, () => ({
    ad: old ? (data.labels[refId!]?.name ?? old.name ?? '') : '',
    taksit: amountFieldText(old?.amount),
    sayi: old?.count ? String(old.count) : '',
    ilk: old?.first_date ?? '',
    kart: old ? (old.source_id ?? BANK_SOURCE) : (cards[0]?.value ?? BANK_SOURCE),
  }));

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Taksit ekle', 'Taksiti düzenle']}
      submit="Taksiti ekle"
    >
      <TextField form={form} k="ad" />
      <div className="alan-satiri">
        <TextField form={form} k="taksit" />
        <TextField form={form} k="sayi" />
      </div>
      <TextField form={form} k="ilk" />
      <SelectField
        form={form}
        k="kart"
        options={[...cards, { value: BANK_SOURCE, label: 'Kartsız (mağaza / banka hesabı)' }]}
      />
    </RecordForm>
  );
}
