import { useState } from 'react';
import { useApp } from '../../app/state';
import {
  addRecord,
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
  dayOfMonthField,
  optionalAmountField,
  optionalBankField,
  optionalRateField,
  rateFieldText,
  readAll,
  requiredAmountField,
  requiredBankField,
  requiredDateField,
  requiredRateField,
  requiredTextField,
  useForm,
} from '../kit';
import { FormFrame, useOwner } from './Frame';
import { failSections, useRecordSave } from './LoanForms';

type OdKey = 'banka' | 'ad' | 'limit' | 'kullanilan' | 'faiz' | 'siklik' | 'gun' | 'aylar';

const CHARGE_MONTHS = [
  { value: '1', label: 'Oca · Nis · Tem · Eki' },
  { value: '2', label: 'Şub · May · Ağu · Kas' },
  { value: '3', label: 'Mar · Haz · Eyl · Ara' },
];

/** The overdraft account form: "Hesap (KMH) ekle" / "Hesap (KMH) düzenle". */
export function OverdraftForm({ refId }: { refId: string | null }) {
  const { data, ctx } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as OverdraftEntry | undefined) : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useForm<OdKey>(() => {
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
  const [more, setMore] = useState(false);
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);
  const quarterly = form.v.siklik === 'quarterly';

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<OdKey>([
      ['banka', () => requiredBankField(v.banka)],
      ['limit', () => requiredAmountField(v.limit)],
      [
        'kullanilan',
        () => (v.kullanilan.trim() === '' ? { error: 'Kullanmıyorsan 0 yaz' } : optionalAmountField(v.kullanilan)),
      ],
      ['faiz', () => requiredRateField(v.faiz)],
      ['gun', () => dayOfMonthField(v.gun)],
    ]);
    if (order.some((k) => errors[k])) {
      failSections(errors, ['gun', 'aylar'], setMore);
      form.fail(errors, order);
      return;
    }
    const b = bankById(v.banka)!;
    void save(owner, (id) => {
      const entry: OverdraftEntry = {
        account: {
          source_id: id,
          tax_profile: old?.account.tax_profile ?? 'individual',
          terms: [
            {
              charge_frequency: quarterly ? 'quarterly' : 'monthly',
              charge_day: values.gun as number,
              anchor_month: quarterly ? Number(v.aylar) : null,
              valid_from: ctx.today,
            },
          ],
          balance: values.kullanilan as number,
          balance_snapshots: [],
          rates: [{ rate_monthly_bp: values.faiz as number, valid_from: null }],
        },
      };
      // An untouched edit keeps the stored terms and their dates.
      const last = old?.account.terms.at(-1);
      const t = entry.account.terms[0];
      if (last && last.charge_frequency === t.charge_frequency && last.charge_day === t.charge_day && last.anchor_month === t.anchor_month)
        entry.account.terms = old!.account.terms;
      else if (old?.account.terms.length)
        entry.account.terms = [...old.account.terms.filter((x) => x.valid_from !== ctx.today), t];
      const l: Label = { name: v.ad.trim() || `${b.name} KMH`, ...bankLabelFields(b), kmh_limit: values.limit as number };
      return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { overdrafts: [entry] }) };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Hesap (KMH) düzenle' : 'Hesap (KMH) ekle'}
      submit={refId ? 'Kaydet' : 'Hesabı ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <BankAndName
        form={form}
        bankKey="banka"
        nameKey="ad"
        label="Hesap adı"
        placeholder={(b) => (b ? `${b.name} KMH` : 'Örn. Maaş hesabı')}
      />
      <div className="alan-satiri">
        <TextField form={form} k="limit" label="Limit" suffix="₺" inputMode="decimal" />
        <TextField form={form} k="kullanilan" label="Kullanılan tutar" suffix="₺" inputMode="decimal" hint="Bugün eksideki tutar" />
      </div>
      <TextField form={form} k="faiz" label="Aylık faiz oranı" suffix="%" placeholder="4,25" inputMode="decimal" />
      <ChoiceField
        form={form}
        k="siklik"
        label="Faiz ne sıklıkla alınıyor"
        options={[
          { id: 'monthly', label: 'Her ay' },
          { id: 'quarterly', label: '3 ayda bir' },
        ]}
      />
      <Disclosure
        open={more}
        onToggle={() => setMore((m) => !m)}
        summary={quarterly ? 'tahsil günü ve ayları' : 'tahsil günü'}
      >
        <DayStepper form={form} k="gun" label="Faiz tahsil günü" hint="Bilmiyorsan ayın son günü kalsın" />
        {quarterly && <SelectField form={form} k="aylar" label="Tahsil ayları" options={CHARGE_MONTHS} />}
      </Disclosure>
    </FormFrame>
  );
}

type ChequeKey = 'tur' | 'tutar' | 'vade' | 'kime' | 'numara' | 'banka';

/** The cheque or note form: "Çek / Senet ekle" / "Çek / Senet düzenle". */
export function ChequeForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as Obligation | undefined) : undefined;
  const label = refId ? data.labels[refId] : undefined;
  const form = useForm<ChequeKey>(() => ({
    tur: old?.kind === 'note' ? 'note' : 'cheque',
    tutar: amountFieldText(old?.amount),
    vade: old?.first_date ?? '',
    kime: old?.name ?? label?.name ?? '',
    numara: '',
    banka: bankById(label?.bank_id) ? label!.bank_id! : '',
  }));
  const [more, setMore] = useState(false);
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);
  const note = form.v.tur === 'note';

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<ChequeKey>([
      ['tutar', () => requiredAmountField(v.tutar)],
      ['vade', () => requiredDateField(v.vade)],
      ['kime', () => requiredTextField(v.kime)],
    ]);
    if (order.some((k) => errors[k])) {
      form.fail(errors, order);
      return;
    }
    const name = values.kime as string;
    const b = optionalBankField(v.banka);
    void save(owner, (id) => {
      const ob: Obligation = {
        id,
        kind: note ? 'note' : 'cheque',
        name,
        source_id: null,
        amount: values.tutar as number,
        first_date: values.vade as string,
        frequency: 'monthly',
        count: 1,
      };
      const l: Label = b ? { name, ...bankLabelFields(b) } : { name };
      return { label: l, add: (d, i, lab) => addRecord(d, i, lab, { obligations: [ob] }) };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Çek / Senet düzenle' : 'Çek / Senet ekle'}
      submit={refId ? 'Kaydet' : note ? 'Senedi ekle' : 'Çeki ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <ChoiceField
        form={form}
        k="tur"
        label="Tür"
        options={[
          { id: 'cheque', label: 'Çek' },
          { id: 'note', label: 'Senet' },
        ]}
      />
      <div className="alan-satiri">
        <TextField form={form} k="tutar" label="Tutar" suffix="₺" placeholder="0" inputMode="decimal" />
        <TextField form={form} k="vade" label="Vade" type="date" />
      </div>
      <TextField
        form={form}
        k="kime"
        label={note ? 'Alacaklı' : 'Kime verildi'}
        placeholder="Kişi ya da firma adı"
        maxLength={60}
      />
      <Disclosure
        open={more}
        onToggle={() => setMore((m) => !m)}
        summary={note ? 'senet numarası, banka' : 'çek numarası, banka'}
      >
        <TextField form={form} k="numara" label={note ? 'Senet numarası' : 'Çek numarası'} maxLength={30} />
        <BankPicker form={form} k="banka" optional />
      </Disclosure>
    </FormFrame>
  );
}

type DebtKey = 'kime' | 'tutar' | 'birim' | 'vadeTuru' | 'vade' | 'taksit' | 'sayi' | 'ilk' | 'faiz';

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
    return { kime: '', tutar: '', birim: 'TRY', vadeTuru: 'single', vade: '', taksit: '', sayi: '', ilk: '', faiz: '' };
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

/** The personal debt form: "Kişiye borç ekle" / "Kişiye borç düzenle". */
export function PersonalDebtForm({ refId }: { refId: string | null }) {
  const { data } = useApp();
  const old = refId ? (findRecord(data.portfolio, refId)?.entry as PersonalDebtEntry | undefined) : undefined;
  const form = useForm<DebtKey>(() => debtStart(old?.debt, refId ? data.labels[refId] : undefined));
  const [more, setMore] = useState(false);
  const { owner, picker } = useOwner(refId);
  const save = useRecordSave(refId);
  const unit = form.v.birim as DebtUnit;
  const suffix = UNIT_CHOICES.find((u) => u.value === unit)!.suffix;
  const kind = form.v.vadeTuru;

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<DebtKey>([
      ['kime', () => requiredTextField(v.kime)],
      ['tutar', () => requiredAmountField(v.tutar, unit)],
      ['vade', () => (kind === 'single' ? requiredDateField(v.vade) : { value: null })],
      ['taksit', () => (kind === 'installments' ? requiredAmountField(v.taksit, unit) : { value: null })],
      ['sayi', () => (kind === 'installments' ? countField(v.sayi, 240) : { value: null })],
      ['ilk', () => (kind === 'installments' ? requiredDateField(v.ilk) : { value: null })],
      ['faiz', () => optionalRateField(v.faiz)],
    ]);
    if (!order.some((k) => errors[k]) && kind === 'installments') {
      try {
        debtInstallmentAmounts(values.tutar as number, values.taksit as number, values.sayi as number);
      } catch (e) {
        if (!(e instanceof RangeError)) throw e;
        errors.taksit = TOO_MUCH;
      }
    }
    if (order.some((k) => errors[k])) {
      failSections(errors, ['faiz'], setMore);
      form.fail(errors, order);
      return;
    }
    const name = values.kime as string;
    const principal = values.tutar as number;
    void save(owner, (id) => {
      const debt: PersonalDebt = { id, unit, principal, counterparty: name, open_ended: kind === 'open' };
      if (kind === 'single')
        Object.assign(debt, { installment_amount: principal, count: 1, first_date: values.vade, frequency: 'monthly' });
      if (kind === 'installments')
        Object.assign(debt, {
          installment_amount: values.taksit,
          count: values.sayi,
          first_date: values.ilk,
          frequency: 'monthly',
        });
      if (values.faiz !== null) debt.interest_rate_bp = values.faiz as number;
      return { label: { name }, add: (d, i, l) => addRecord(d, i, l, { personal_debts: [{ debt }] }) };
    });
  };

  return (
    <FormFrame
      title={refId ? 'Kişiye borç düzenle' : 'Kişiye borç ekle'}
      submit={refId ? 'Kaydet' : 'Borcu ekle'}
      target={{ ref: refId }}
      onSubmit={submit}
    >
      {picker}
      <TextField form={form} k="kime" label="Kime" placeholder="Kişinin adı" maxLength={60} />
      <div className="alan-satiri">
        <TextField form={form} k="tutar" label="Tutar" suffix={suffix} inputMode="decimal" />
        <SelectField form={form} k="birim" label="Birim" options={UNIT_CHOICES} />
      </div>
      <ChoiceField
        form={form}
        k="vadeTuru"
        label="Ne zaman ödenecek"
        options={[
          { id: 'single', label: 'Tek tarih' },
          { id: 'installments', label: 'Taksitli' },
          { id: 'open', label: 'Vadesiz' },
        ]}
      />
      {kind === 'single' && <TextField form={form} k="vade" label="Vade" type="date" />}
      {kind === 'installments' && (
        <>
          <div className="alan-satiri">
            <TextField form={form} k="taksit" label="Aylık taksit" suffix={suffix} inputMode="decimal" />
            <TextField form={form} k="sayi" label="Taksit sayısı" suffix="taksit" placeholder="6" inputMode="numeric" />
          </div>
          <TextField form={form} k="ilk" label="İlk taksit tarihi" type="date" />
        </>
      )}
      {kind === 'open' && (
        <p className="soluk">Vadesiz borç takvimde ve &quot;Bu ay en az&quot;da görünmez, toplam borçta görünür.</p>
      )}
      <Disclosure open={more} onToggle={() => setMore((m) => !m)} summary="faiz oranı">
        <TextField
          form={form}
          k="faiz"
          label="Aylık faiz oranı"
          suffix="%"
          placeholder="0"
          hint="İsteğe bağlı"
          inputMode="decimal"
        />
      </Disclosure>
    </FormFrame>
  );
}

