import { useApp } from '../../app/state';
import {
  bankById,
  bankLabelFields,
  debtInstallmentAmounts,
  findRecord,
  type DebtUnit,
  type Label,
  type Obligation,
  type OverdraftEntry,
  type PersonalDebt,
  type PersonalDebtEntry,
} from '../../engine';
import {
  BankAndName,
  BankPicker,
  ChoiceField,
  DayStepper,
  Disclosure,
  SelectField,
  TextField,
  amountFieldText,
  countField,
  declareForm,
  field,
  optionalAmountField,
  optionalBankField,
  rateFieldText,
  requiredAmountField,
  requiredDateField,
  useDeclaredForm,
  type Read,
} from '../kit';
import { RecordForm, type BuiltRecord } from './Frame';
import { MORE } from './LoanForms';

const CHARGE_MONTHS = [
  { value: '1', label: 'Oca · Nis · Tem · Eki' },
  { value: '2', label: 'Şub · May · Ağu · Kas' },
  { value: '3', label: 'Mar · Haz · Eyl · Ara' },
];

const overdraftForm = (old: OverdraftEntry | undefined, today: string) =>
  declareForm({
    fields: {
      banka: field.bank(),
      ad: { label: 'Hesap adı' },
      limit: field.amount('Limit'),
      kullanilan: {
        ...field.optionalAmount('Kullanılan tutar', { hint: 'Bugün eksideki tutar' }),
        read: (t: string) =>
          t.trim() === '' ? { error: 'Kullanmıyorsan 0 yaz' } : optionalAmountField(t),
      },
      faiz: field.rate('Aylık faiz oranı', { input: { placeholder: '4,25' } }),
      siklik: { label: 'Faiz ne sıklıkla alınıyor' },
      gun: field.day('Faiz tahsil günü', {
        hint: 'Bilmiyorsan ayın son günü kalsın',
        section: MORE,
      }),
      aylar: { label: 'Tahsil ayları', section: MORE },
    },
    build:
      (values, v): BuiltRecord =>
      (id) => {
        const quarterly = v.siklik === 'quarterly';
        const b = bankById(v.banka)!;
        const entry: OverdraftEntry = {
          account: {
            source_id: id,
            tax_profile: old?.account.tax_profile ?? 'individual',
            terms: [
              {
                charge_frequency: quarterly ? 'quarterly' : 'monthly',
                charge_day: values.gun,
                anchor_month: quarterly ? Number(v.aylar) : null,
                valid_from: today,
              },
            ],
            balance: values.kullanilan!,
            balance_snapshots: [],
            rates: [{ rate_monthly_bp: values.faiz, valid_from: null }],
          },
        };
        // An untouched edit keeps the stored terms and their dates.
        const last = old?.account.terms.at(-1);
        const t = entry.account.terms[0];
        if (
          last &&
          last.charge_frequency === t.charge_frequency &&
          last.charge_day === t.charge_day &&
          last.anchor_month === t.anchor_month
        )
          entry.account.terms = old!.account.terms;
        else if (old?.account.terms.length)
          entry.account.terms = [...old.account.terms.filter((x) => x.valid_from !== today), t];
        const l: Label = {
          name: v.ad.trim() || `${b.name} KMH`,
          ...bankLabelFields(b),
          kmh_limit: values.limit,
        };
        return { label: l, entries: { overdrafts: [entry] } };
      },
  });

/** The overdraft account form: "Hesap (KMH) ekle" / "Hesap (KMH) düzenle". */
export function OverdraftForm({ refId }: { refId: string | null }) {
  const { data, ctx } = useApp();
  const old = refId
    ? (findRecord(data.portfolio, refId)?.entry as OverdraftEntry | undefined)
    : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useDeclaredForm(overdraftForm(old, ctx.today), () => {
    const terms = old?.account.terms.at(-1);
    return {
      banka: bankById(label?.bank_id) ? label!.bank_id! : '',
      ad: label?.name ?? '',
      limit: amountFieldText(label?.kmh_limit),
      kullanilan: old ? amountFieldText(old.account.balance) : '',
      faiz: rateFieldText(old?.account.rates.at(-1)?.rate_monthly_bp),
      siklik: terms?.charge_frequency ?? 'monthly',
      gun: String(terms?.charge_day ?? 31),
      aylar: String(terms?.anchor_month ?? 3),
    };
  });
  const quarterly = form.v.siklik === 'quarterly';

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Hesap (KMH) ekle', 'Hesap (KMH) düzenle']}
      submit="Hesabı ekle"
    >
      <BankAndName
        form={form}
        bankKey="banka"
        nameKey="ad"
        placeholder={(b) => (b ? `${b.name} KMH` : 'Örn. Maaş hesabı')}
      />
      <div className="alan-satiri">
        <TextField form={form} k="limit" />
        <TextField form={form} k="kullanilan" />
      </div>
      <TextField form={form} k="faiz" />
      <ChoiceField
        form={form}
        k="siklik"
        options={[
          { id: 'monthly', label: 'Her ay' },
          { id: 'quarterly', label: '3 ayda bir' },
        ]}
      />
      <Disclosure
        {...form.section(MORE)}
        summary={quarterly ? 'tahsil günü ve ayları' : 'tahsil günü'}
      >
        <DayStepper form={form} k="gun" />
        {quarterly && <SelectField form={form} k="aylar" options={CHARGE_MONTHS} />}
      </Disclosure>
    </RecordForm>
  );
}

const chequeForm = declareForm({
  fields: {
    tur: { label: 'Tür' },
    tutar: field.amount('Tutar', { input: { placeholder: '0' } }),
    vade: field.date('Vade'),
    kime: field.requiredText('Kime verildi', {
      input: { placeholder: 'Kişi ya da firma adı', maxLength: 60 },
    }),
    numara: { section: MORE, input: { maxLength: 30 } },
    banka: { section: MORE },
  },
  build:
    (values, v): BuiltRecord =>
    (id) => {
      const name = values.kime;
      const b = optionalBankField(v.banka);
      const ob: Obligation = {
        id,
        kind: v.tur === 'note' ? 'note' : 'cheque',
        name,
        source_id: null,
        amount: values.tutar,
        first_date: values.vade,
        frequency: 'monthly',
        count: 1,
      };
      const l: Label = b ? { name, ...bankLabelFields(b) } : { name };
      return { label: l, entries: { obligations: [ob] } };
    },
});

/** The cheque or note form: "Çek / Senet ekle" / "Çek / Senet düzenle". */
export function ChequeForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId
    ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined)
    : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useDeclaredForm(chequeForm, () => ({
    tur: old?.kind === 'note' ? 'note' : 'cheque',
    tutar: amountFieldText(old?.amount),
    vade: old?.first_date ?? '',
    kime: old?.name ?? label?.name ?? '',
    numara: '',
    banka: bankById(label?.bank_id) ? label!.bank_id! : '',
  }));
  const note = form.v.tur === 'note';

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Çek / Senet ekle', 'Çek / Senet düzenle']}
      submit={note ? 'Senedi ekle' : 'Çeki ekle'}
    >
      <ChoiceField
        form={form}
        k="tur"
        options={[
          { id: 'cheque', label: 'Çek' },
          { id: 'note', label: 'Senet' },
        ]}
      />
      <div className="alan-satiri">
        <TextField form={form} k="tutar" />
        <TextField form={form} k="vade" />
      </div>
      <TextField form={form} k="kime" label={note ? 'Alacaklı' : undefined} />
      <Disclosure
        {...form.section(MORE)}
        summary={note ? 'senet numarası, banka' : 'çek numarası, banka'}
      >
        <TextField form={form} k="numara" label={note ? 'Senet numarası' : 'Çek numarası'} />
        <BankPicker form={form} k="banka" optional />
      </Disclosure>
    </RecordForm>
  );
}

const UNIT_CHOICES: { value: DebtUnit; label: string; suffix: string }[] = [
  { value: 'TRY', label: 'TL', suffix: '₺' },
  { value: 'USD', label: 'Dolar', suffix: '$' },
  { value: 'EUR', label: 'Euro', suffix: '€' },
  { value: 'XAU_G', label: 'Gram altın', suffix: 'gr' },
];
const TOO_MUCH = 'Taksitler toplam borcu aşıyor; taksit tutarını ya da sayısını düzelt';

function debtStart(debt: PersonalDebt | undefined, label: Label | undefined) {
  const unit = UNIT_CHOICES.some((u) => u.value === debt?.unit) ? debt!.unit : 'TRY';
  const text = (n: number | null | undefined) => amountFieldText(n, unit);
  if (!debt)
    return {
      kime: '',
      tutar: '',
      birim: 'TRY',
      vadeTuru: 'single',
      vade: '',
      taksit: '',
      sayi: '',
      ilk: '',
      faiz: '',
    };
  const single = !debt.open_ended && debt.count === 1 && debt.installment_amount === debt.principal;
  return {
    kime: debt.counterparty ?? label?.name ?? '',
    tutar: text(debt.principal),
    birim: unit,
    vadeTuru: debt.open_ended ? 'open' : single ? 'single' : 'installments',
    vade: single ? (debt.first_date ?? '') : '',
    taksit: !single && !debt.open_ended ? text(debt.installment_amount) : '',
    sayi: !single && !debt.open_ended && debt.count ? String(debt.count) : '',
    ilk: !single && !debt.open_ended ? (debt.first_date ?? '') : '',
    faiz: rateFieldText(debt.interest_rate_bp),
  };
}

type Texts = Record<string, string>;
const unitOf = (v: Texts) => v.birim as DebtUnit;
const debtAmount = {
  suffix: (v: Texts) => UNIT_CHOICES.find((u) => u.value === unitOf(v))!.suffix,
};
/** A field read only when the debt is paid the given way; otherwise it gives null. */
const when =
  <T,>(kind: string, read: (text: string, v: Texts) => Read<T>) =>
  (text: string, v: Texts): Read<T | null> =>
    v.vadeTuru === kind ? read(text, v) : { value: null };

const debtFields = {
  kime: field.requiredText('Kime', { input: { placeholder: 'Kişinin adı', maxLength: 60 } }),
  tutar: {
    label: 'Tutar',
    input: (v: Texts) => ({ suffix: debtAmount.suffix(v), inputMode: 'decimal' as const }),
    read: (t: string, v: Texts) => requiredAmountField(t, unitOf(v)),
  },
  birim: { label: 'Birim' },
  vadeTuru: { label: 'Ne zaman ödenecek' },
  vade: { ...field.date('Vade'), read: when('single', requiredDateField) },
  taksit: {
    label: 'Aylık taksit',
    input: (v: Texts) => ({ suffix: debtAmount.suffix(v), inputMode: 'decimal' as const }),
    read: when('installments', (t: string, v: Texts) => requiredAmountField(t, unitOf(v))),
  },
  sayi: {
    ...field.count('Taksit sayısı', 240, '6'),
    read: when('installments', (t: string) => countField(t, 240)),
  },
  ilk: { ...field.date('İlk taksit tarihi'), read: when('installments', requiredDateField) },
  faiz: field.optionalRate('Aylık faiz oranı', {
    hint: 'İsteğe bağlı',
    input: { placeholder: '0' },
    section: MORE,
  }),
};

const personalDebtForm = declareForm({
  fields: debtFields,
  rules: (values, v) => {
    if (v.vadeTuru !== 'installments') return {};
    try {
      debtInstallmentAmounts(values.tutar, values.taksit!, values.sayi!);
      return {};
    } catch (e) {
      if (!(e instanceof RangeError)) throw e;
      return { taksit: TOO_MUCH };
    }
  },
  build:
    (values, v): BuiltRecord =>
    (id) => {
      const kind = v.vadeTuru;
      const name = values.kime;
      const principal = values.tutar;
      const debt: PersonalDebt = {
        id,
        unit: unitOf(v),
        principal,
        counterparty: name,
        open_ended: kind === 'open',
      };
      if (kind === 'single')
        Object.assign(debt, {
          installment_amount: principal,
          count: 1,
          first_date: values.vade,
          frequency: 'monthly',
        });
      if (kind === 'installments')
        Object.assign(debt, {
          installment_amount: values.taksit,
          count: values.sayi,
          first_date: values.ilk,
          frequency: 'monthly',
        });
      if (values.faiz !== null) debt.interest_rate_bp = values.faiz;
      return { label: { name }, entries: { personal_debts: [{ debt }] } };
    },
});

/** The personal debt form: "Kişiye borç ekle" / "Kişiye borç düzenle". */
export function PersonalDebtForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId
    ? (findRecord(data.portfolio, refId)?.entry as PersonalDebtEntry | undefined)
    : undefined;
  const form = useDeclaredForm(personalDebtForm, () =>
    debtStart(old?.debt, refId ? data.labels[refId] : undefined),
  );
  const kind = form.v.vadeTuru;

  return (
    <RecordForm
      form={form}
      refId={refId}
      title={['Kişiye borç ekle', 'Kişiye borç düzenle']}
      submit="Borcu ekle"
    >
      <TextField form={form} k="kime" />
      <div className="alan-satiri">
        <TextField form={form} k="tutar" />
        <SelectField form={form} k="birim" options={UNIT_CHOICES} />
      </div>
      <ChoiceField
        form={form}
        k="vadeTuru"
        options={[
          { id: 'single', label: 'Tek tarih' },
          { id: 'installments', label: 'Taksitli' },
          { id: 'open', label: 'Vadesiz' },
        ]}
      />
      {kind === 'single' && <TextField form={form} k="vade" />}
      {kind === 'installments' && (
        <>
          <div className="alan-satiri">
            <TextField form={form} k="taksit" />
            <TextField form={form} k="sayi" />
          </div>
          <TextField form={form} k="ilk" />
        </>
      )}
      {kind === 'open' && (
        <p className="soluk">
          Vadesiz borç takvimde ve &quot;Bu ay en az&quot;da görünmez, toplam borçta görünür.
        </p>
      )}
      <Disclosure {...form.section(MORE)} summary="faiz oranı">
        <TextField form={form} k="faiz" />
      </Disclosure>
    </RecordForm>
  );
}
