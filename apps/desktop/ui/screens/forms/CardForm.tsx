import { useMemo, useState } from 'react';
import { useApp, type Katman } from '../../app/state';
import {
  BANK_PALETTE,
  CARD_NETWORKS,
  bankById,
  bankGradient,
  bankLabelFields,
  currentGradient,
  duePreview,
  duePreviewText,
  editCard,
  findRecord,
  monthOf,
  nextPaletteGradient,
  parseDate,
  programsOf,
  termsForMonth,
  MONTH_NAMES,
  type CardEntry,
  type AppData,
  type CardNetwork,
  type DueRule,
  type Label,
  type TaxProfile,
} from '../../engine';
import {
  BankPicker,
  CardFace,
  ChoiceField,
  DayStepper,
  Disclosure,
  FULL_CARD_NUMBER,
  Modal,
  SelectField,
  TextField,
  amountFieldText,
  dayOfMonthField,
  dayOrdinal,
  declareForm,
  field,
  isFullCardNumber,
  lastFourField,
  rateFieldText,
  useDeclaredForm,
  type FormState,
  type Values,
} from '../kit';
import { MORE } from './LoanForms';
import { Missing, RecordForm, useOwner, useSave, type BuiltRecord } from './Frame';

const OTHER = 'diger';
const NETWORKS = CARD_NETWORKS.map((n) => ({
  id: n.id,
  label: n.id === 'amex' ? 'American Express' : n.name,
}));
const NO_MAIN = 'Hangi kartın ek kartı?';

/** The fields of both card forms, in the order errors are looked at. */
const cardFields = {
  banka: {},
  program: { label: 'Kart programı' },
  programAdi: {
    label: 'Program adı',
    input: { placeholder: 'Örn. Bonus Platinum', maxLength: 32 },
  },
  ag: { label: 'Kart ağı' },
  renk: {},
  ad: { label: 'Kart adı', input: { maxLength: 40 } },
  kesim: field.day('Hesap kesim günü'),
  kural: { label: 'Son ödeme' },
  vade: {
    read: (t: string) => dayOfMonthField(t),
    label: (v: Record<string, string>) =>
      v.kural === 'offset_days' ? 'Kesimden kaç gün sonra' : 'Ayın kaçında',
  },
  limit: field.optionalAmount('Limit'),
  son4: {
    label: 'Son 4 hane',
    input: { placeholder: '1234', inputMode: 'numeric' as const },
    read: (t: string) => lastFourField(t),
  },
  faiz: {},
  asgari: field.optionalRate('Asgari ödeme oranı'),
  tur: { label: 'Kart türü' },
  ana: {
    label: 'Hangi kartın ek kartı',
    hint: 'Harcamaları ana kartın ekstresinde sayılır',
    read: (t: string, v: Record<string, string>) =>
      v.tur === 'ek' && !t ? { error: NO_MAIN } : { value: v.tur === 'ek' ? t : null },
  },
  vergi: {},
  kullanim: { label: 'Kullanım' },
};
type Key = keyof typeof cardFields;
type Form = FormState<Key>;

const addFields = {
  ...cardFields,
  banka: field.bank(),
  limit: field.optionalAmount('Limit', { input: { placeholder: '0' }, section: MORE }),
  son4: { ...cardFields.son4, section: MORE },
  faiz: field.optionalRate('Faiz oranı (aylık)', { input: { placeholder: '4,25' }, section: MORE }),
  asgari: field.optionalRate('Asgari ödeme oranı', {
    input: { placeholder: '20' },
    hint: (v) =>
      v.vergi === 'commercial' ? 'Ticari kartta eklemeni öneririz' : 'Boşsa yasal oran kullanılır',
    section: MORE,
  }),
  ana: { ...cardFields.ana, section: MORE },
};

const programOf = (v: Record<Key, string>) =>
  (v.program === OTHER ? v.programAdi.trim() : v.program) || undefined;

/** The chosen colour, else the bank's, else the palette's next. */
const newCardGradient = (v: Record<Key, string>, labels: AppData['labels']) =>
  v.renk || bankGradient(v.banka) || nextPaletteGradient(labels);

const cardAddForm = (labels: AppData['labels']) =>
  declareForm({
    fields: addFields,
    build:
      (values: Values<typeof addFields>, v: Record<Key, string>): BuiltRecord =>
      (id) => {
        const b = values.banka;
        const entry: CardEntry = {
          account: {
            source_id: id,
            limit: values.limit,
            parent_card_id: values.ana,
            tax_profile: v.vergi as TaxProfile,
            min_payment_bp: values.asgari,
            terms: [
              {
                statement_day: values.kesim,
                due_rule: v.kural as DueRule,
                due_value: values.vade,
                valid_from: null,
              },
            ],
            statements: [],
          },
        };
        if (values.faiz !== null)
          entry.rates = [{ rate_monthly_bp: values.faiz, valid_from: null }];
        const label: Label = {
          name: v.ad.trim() || b.name,
          ...bankLabelFields(b),
          gradient: newCardGradient(v, labels),
        };
        if (values.son4) label.last4 = values.son4;
        const program = programOf(v);
        if (program) label.program = program;
        if (v.ag) label.network = v.ag as CardNetwork;
        return { label, entries: { cards: [entry] } };
      },
  });

const emptyCard = (): Record<Key, string> => ({
  banka: '',
  program: '',
  programAdi: '',
  ag: '',
  renk: '',
  ad: '',
  kesim: '',
  kural: 'offset_days',
  vade: '10',
  limit: '',
  son4: '',
  faiz: '',
  asgari: '',
  tur: 'ana',
  ana: '',
  vergi: 'individual',
  kullanim: 'aktif',
});

function mainCards(
  cards: readonly CardEntry[] | undefined,
  labels: Record<string, Label>,
  self?: string,
) {
  return (cards ?? [])
    .filter((c) => !c.account.parent_card_id && c.account.source_id !== self)
    .map((c) => ({
      value: c.account.source_id,
      label: labels[c.account.source_id]?.name || 'Kart',
    }));
}

/** The due preview text when both the statement day and the due value read. */
function useDueHint(form: Form): string | undefined {
  const { ctx } = useApp();
  const day = dayOfMonthField(form.v.kesim);
  const due = dayOfMonthField(form.v.vade);
  return useMemo(() => {
    if (day.value === undefined || due.value === undefined) return undefined;
    const p = duePreview(day.value, form.v.kural as DueRule, due.value, ctx);
    return p ? duePreviewText(p) : undefined;
  }, [day.value, due.value, form.v.kural, ctx]);
}

function Preview({
  form,
  gradient,
  inactive,
}: {
  form: Form;
  gradient: string;
  inactive?: boolean;
}) {
  const { ctx } = useApp();
  const bank = bankById(form.v.banka);
  const program = form.v.program === OTHER ? form.v.programAdi : form.v.program;
  const day = dayOfMonthField(form.v.kesim).value;
  const due = dayOfMonthField(form.v.vade).value;
  const p = day && due ? duePreview(day, form.v.kural as DueRule, due, ctx) : null;
  const dueText = p ? `${parseDate(p.due).day} ${MONTH_NAMES[parseDate(p.due).month - 1]}` : '—';
  return (
    <div className="kart-onizleme" role="img" aria-label="Kart önizlemesi">
      <CardFace
        bank={bank?.chip ?? 'Banka'}
        program={program || null}
        name={form.v.ad.trim() || bank?.name || 'Kart adı'}
        last4={/^\d{4}$/.test(form.v.son4) ? form.v.son4 : null}
        network={form.v.ag || null}
        gradient={gradient}
        inactive={inactive}
      />
      <dl>
        <div>
          <dt>Kesim</dt>
          <dd>{day ? `Her ayın ${dayOrdinal(day)}` : '—'}</dd>
        </div>
        <div>
          <dt>Son ödeme</dt>
          <dd>{dueText}</dd>
        </div>
      </dl>
    </div>
  );
}

function ProgramFields({ form, editing }: { form: Form; editing?: boolean }) {
  const programs = programsOf(form.v.banka) ?? [];
  const bank = form.v.banka !== '';
  const first = bank || editing ? 'Seç (isteğe bağlı)' : 'Önce banka';
  return (
    <div className="alan-satiri">
      <SelectField
        form={form}
        k="program"
        disabled={!bank && !editing}
        options={[
          { value: '', label: first },
          ...programs.map((p) => ({ value: p, label: p })),
          { value: OTHER, label: 'Diğer…' },
        ]}
      />
      {form.v.program === OTHER && <TextField form={form} k="programAdi" />}
    </div>
  );
}

function Swatches({ form, current }: { form: Form; current: string }) {
  return (
    <fieldset className="alan">
      <legend className="alan-ad">Kartın rengi</legend>
      <div className="renk-orneleri" role="group" aria-label="Kartın rengi">
        {BANK_PALETTE.map((p) => (
          <button
            key={p.id}
            type="button"
            aria-label={p.name}
            aria-pressed={p.gradient === current}
            style={{ background: p.gradient }}
            onClick={() => form.set('renk', p.gradient)}
          />
        ))}
      </div>
    </fieldset>
  );
}

function LastFour({ form, hintState }: { form: Form; hintState: [boolean, (b: boolean) => void] }) {
  const [took, setTook] = hintState;
  const onText = (text: string) => {
    if (isFullCardNumber(text)) {
      form.set('son4', '');
      form.setError('son4', FULL_CARD_NUMBER);
      setTook(false);
      return;
    }
    const digits = text.replace(/\D/g, '');
    setTook(digits.length > 4);
    form.set('son4', digits.slice(-4));
  };
  return (
    <TextField
      form={form}
      k="son4"
      hint={took ? 'Yalnız son 4 haneyi aldık' : 'Tam kart numarası istemiyoruz'}
      onText={onText}
    />
  );
}

function DueFields({ form }: { form: Form }) {
  const hint = useDueHint(form);
  const offset = form.v.kural === 'offset_days';
  const days = Array.from({ length: 31 }, (_, i) => String(i + 1));
  return (
    <>
      <ChoiceField
        form={form}
        k="kural"
        options={[
          { id: 'offset_days', label: 'Kesimden sonra' },
          { id: 'fixed_day', label: 'Ayın sabit günü' },
        ]}
        onPick={(rule) => form.set('vade', rule === 'offset_days' ? '10' : '')}
      />
      {offset ? (
        <SelectField
          form={form}
          k="vade"
          hint={hint}
          options={days.map((d) => ({ value: d, label: `${d} gün sonra` }))}
        />
      ) : (
        <SelectField
          form={form}
          k="vade"
          hint={hint}
          options={[
            { value: '', label: 'Gün seç' },
            ...days.map((d) => ({ value: d, label: `Ayın ${d}. günü` })),
          ]}
        />
      )}
    </>
  );
}

const TAX = [
  { id: 'individual', label: 'Kişisel' },
  { id: 'commercial', label: 'Ticari' },
] as const;

function KindFields({ form, mains }: { form: Form; mains: { value: string; label: string }[] }) {
  return (
    <>
      <ChoiceField
        form={form}
        k="tur"
        options={[
          { id: 'ana', label: 'Ana kart' },
          { id: 'ek', label: 'Ek kart', disabled: mains.length === 0 },
        ]}
      />
      {form.v.tur === 'ek' && (
        <SelectField form={form} k="ana" options={[{ value: '', label: 'Kart seç' }, ...mains]} />
      )}
    </>
  );
}

/** `add-form` with kind card: "Kart ekle". */
export function CardAddForm({ katman }: { katman: Katman }) {
  const { data } = useApp();
  const form = useDeclaredForm(cardAddForm(data.labels), emptyCard);
  const took = useState(false);
  const mains = mainCards(data.portfolio.cards, data.labels);
  const gradient = newCardGradient(form.v, data.labels);
  const bank = bankById(form.v.banka);
  void katman;

  return (
    <RecordForm
      form={form}
      refId={null}
      title={['Kart ekle', 'Kart ekle']}
      submit="Kartı ekle"
      variant="sheet"
      lead={<Preview form={form} gradient={gradient} />}
    >
      <BankPicker form={form} k="banka" onPick={() => form.set('program', '')} />
      <ProgramFields form={form} />
      <ChoiceField form={form} k="ag" options={NETWORKS} toggle />
      <Swatches form={form} current={gradient} />
      <TextField
        form={form}
        k="ad"
        hint="Boş bırakırsan banka adı"
        placeholder={bank?.name ?? 'Örn. Bonus Kart'}
      />
      <DayStepper form={form} k="kesim" />
      <DueFields form={form} />
      <Disclosure {...form.section(MORE)} summary="limit, son 4 hane, faiz, asgari oranı">
        <div className="alan-satiri">
          <TextField form={form} k="limit" />
          <LastFour form={form} hintState={took} />
        </div>
        <div className="alan-satiri">
          <TextField form={form} k="faiz" />
          <TextField form={form} k="asgari" />
        </div>
        <KindFields form={form} mains={mains} />
        <ChoiceField form={form} k="vergi" label="Kart kimin adına" options={TAX} />
      </Disclosure>
    </RecordForm>
  );
}

const cardEditForm = (
  id: string,
  card: CardEntry,
  label: Label,
  initial: Record<Key, string>,
  today: string,
) =>
  declareForm({
    fields: cardFields,
    focus: false,
    build: (values: Values<typeof cardFields>, v: Record<Key, string>) => {
      const a = card.account;
      const b = bankById(v.banka);
      // Untouched fields the card never had stay absent.
      const tax =
        v.vergi === initial.vergi && a.tax_profile === undefined
          ? undefined
          : (v.vergi as TaxProfile);
      const min =
        values.asgari === null && a.min_payment_bp === undefined ? undefined : values.asgari;
      return (d: AppData) =>
        editCard(
          d,
          id,
          {
            name: v.ad.trim() || b?.name || label.name || 'Kart',
            limit: values.limit,
            tax_profile: tax,
            min_payment_bp: min,
            parent_card_id: values.ana,
            inactive: v.kullanim === 'pasif',
            statement_day: values.kesim,
            due_rule: v.kural as DueRule,
            due_value: values.vade,
            gradient: v.renk || label.gradient || BANK_PALETTE[0].gradient,
            ...(b ? bankLabelFields(b) : { bank: label.bank_id ? undefined : label.bank }),
            program: programOf(v),
            network: (v.ag || undefined) as CardNetwork | undefined,
            last4: values.son4 ?? undefined,
          },
          today,
        );
    },
  });

/** `edit-card`: "Kartı düzenle", keeping earlier terms for earlier periods. */
export function CardEditHost({ katman }: { katman: Katman }) {
  const { data } = useApp();
  const ref = String(katman.ref ?? '');
  const found = findRecord(data.portfolio, ref);
  if (!found || found.kind !== 'card') return <Missing />;
  return <CardEditSheet key={ref} id={ref} />;
}

function CardEditSheet({ id }: { id: string }) {
  const { data, ctx, open } = useApp();
  const card = findRecord(data.portfolio, id)!.entry as CardEntry;
  const label = data.labels[id] ?? {};
  const [initial] = useState(() => {
    const a = card.account;
    const t = termsForMonth(a, monthOf(ctx.today));
    const known = programsOf(label.bank_id) ?? [];
    const program = label.program ?? '';
    const rule = t?.due_rule && t.due_value !== null ? t : null;
    return {
      ...emptyCard(),
      banka: bankById(label.bank_id) ? label.bank_id! : '',
      program: program && !known.includes(program) ? OTHER : program,
      programAdi: program && !known.includes(program) ? program : '',
      ag: label.network ?? '',
      renk: BANK_PALETTE.find((p) => p.gradient === label.gradient)?.gradient ?? '',
      ad: label.name ?? '',
      son4: label.last4 ?? '',
      limit: amountFieldText(a.limit),
      kesim: t ? String(t.statement_day) : '',
      kural: rule ? rule.due_rule! : 'offset_days',
      vade: rule ? String(rule.due_value) : '10',
      vergi: a.tax_profile ?? 'individual',
      asgari: rateFieldText(a.min_payment_bp),
      tur: a.parent_card_id ? 'ek' : 'ana',
      ana: a.parent_card_id ?? '',
      kullanim: a.inactive ? 'pasif' : 'aktif',
    };
  });
  const form = useDeclaredForm(cardEditForm(id, card, label, initial, ctx.today), () => initial);
  const took = useState(false);
  const { owner, picker } = useOwner(id);
  const save = useSave();
  const mains = mainCards(data.portfolio.cards, data.labels, id);
  const gradient = form.v.renk || currentGradient(label.gradient);
  const back = () => open({ type: 'detail', ref: id });
  const submit = () => {
    const change = form.submit();
    if (change) void save(change, id, owner);
  };

  return (
    <Modal
      title="Kartı düzenle"
      variant="sheet"
      onClose={back}
      className="form-modal"
      footer={
        <>
          <button type="button" className="dugme ikincil" onClick={back}>
            Vazgeç
          </button>
          <button type="submit" form="kart-duzenle" className="dugme">
            Kaydet
          </button>
        </>
      }
    >
      <form
        id="kart-duzenle"
        noValidate
        className="kayit-formu"
        onSubmit={(e) => {
          e.preventDefault();
          submit();
        }}
      >
        <Preview form={form} gradient={gradient} inactive={form.v.kullanim === 'pasif'} />
        {picker}
        <ChoiceField
          form={form}
          k="kullanim"
          options={[
            { id: 'aktif', label: 'Aktif' },
            { id: 'pasif', label: 'Pasif (elimde, kullanmıyorum)' },
          ]}
        />
        <BankPicker form={form} k="banka" optional onPick={() => form.set('program', '')} />
        <ProgramFields form={form} editing />
        <ChoiceField form={form} k="ag" options={NETWORKS} toggle />
        <Swatches form={form} current={gradient} />
        <div className="alan-satiri">
          <TextField form={form} k="ad" />
          <LastFour form={form} hintState={took} />
        </div>
        <div className="alan-satiri">
          <TextField form={form} k="limit" />
          <TextField form={form} k="asgari" />
        </div>
        <DayStepper
          form={form}
          k="kesim"
          hint="Değişirse eski kesim günü önceki dönemler için saklanır"
        />
        <DueFields form={form} />
        <ChoiceField form={form} k="vergi" label="Kişisel / ticari" options={TAX} />
        <KindFields form={form} mains={mains} />
      </form>
    </Modal>
  );
}
