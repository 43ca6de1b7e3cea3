import { useMemo, useState } from 'react';
import { useApp, type Katman } from '../../app/state';
import {
  BANK_PALETTE,
  CARD_NETWORKS,
  addRecord,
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
  isFullCardNumber,
  lastFourField,
  optionalAmountField,
  optionalRateField,
  rateFieldText,
  readAll,
  requiredBankField,
  useForm,
  type FormState,
} from '../kit';
import { FormFrame, Missing, useOwner, useSave } from './Frame';

type Key =
  | 'banka'
  | 'program'
  | 'programAdi'
  | 'ag'
  | 'renk'
  | 'ad'
  | 'kesim'
  | 'kural'
  | 'vade'
  | 'limit'
  | 'son4'
  | 'faiz'
  | 'asgari'
  | 'tur'
  | 'ana'
  | 'vergi'
  | 'kullanim';
type Form = FormState<Key>;

const OTHER = 'diger';
const NETWORKS = CARD_NETWORKS.map((n) => ({
  id: n.id,
  label: n.id === 'amex' ? 'American Express' : n.name,
}));
const NO_MAIN = 'Hangi kartın ek kartı?';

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

function mainCards(cards: readonly CardEntry[] | undefined, labels: Record<string, Label>, self?: string) {
  return (cards ?? [])
    .filter((c) => !c.account.parent_card_id && c.account.source_id !== self)
    .map((c) => ({ value: c.account.source_id, label: labels[c.account.source_id]?.name || 'Kart' }));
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

function Preview({ form, gradient, inactive }: { form: Form; gradient: string; inactive?: boolean }) {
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
        label="Kart programı"
        disabled={!bank && !editing}
        options={[
          { value: '', label: first },
          ...programs.map((p) => ({ value: p, label: p })),
          { value: OTHER, label: 'Diğer…' },
        ]}
      />
      {form.v.program === OTHER && (
        <TextField form={form} k="programAdi" label="Program adı" placeholder="Örn. Bonus Platinum" maxLength={32} />
      )}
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
      label="Son 4 hane"
      placeholder="1234"
      inputMode="numeric"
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
        label="Son ödeme"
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
          label="Kesimden kaç gün sonra"
          hint={hint}
          options={days.map((d) => ({ value: d, label: `${d} gün sonra` }))}
        />
      ) : (
        <SelectField
          form={form}
          k="vade"
          label="Ayın kaçında"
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
        label="Kart türü"
        options={[
          { id: 'ana', label: 'Ana kart' },
          { id: 'ek', label: 'Ek kart', disabled: mains.length === 0 },
        ]}
      />
      {form.v.tur === 'ek' && (
        <SelectField
          form={form}
          k="ana"
          label="Hangi kartın ek kartı"
          hint="Harcamaları ana kartın ekstresinde sayılır"
          options={[{ value: '', label: 'Kart seç' }, ...mains]}
        />
      )}
    </>
  );
}

/** The readers shared by both card forms, in the order errors are looked at. */
function cardReaders(form: Form) {
  const v = form.v;
  return [
    ['kesim', () => dayOfMonthField(v.kesim)],
    ['vade', () => dayOfMonthField(v.vade)],
    ['limit', () => optionalAmountField(v.limit)],
    ['son4', () => lastFourField(v.son4)],
    ['asgari', () => optionalRateField(v.asgari)],
    ['ana', () => (v.tur === 'ek' && !v.ana ? { error: NO_MAIN } : { value: v.tur === 'ek' ? v.ana : null })],
  ] as const;
}

const programOf = (v: Record<Key, string>) =>
  (v.program === OTHER ? v.programAdi.trim() : v.program) || undefined;

/** `add-form` with kind card: "Kart ekle". */
export function CardAddForm({ katman }: { katman: Katman }) {
  const { data } = useApp();
  const form = useForm<Key>(emptyCard);
  const [more, setMore] = useState(false);
  const took = useState(false);
  const { owner, picker } = useOwner(null);
  const save = useSave();
  const mains = mainCards(data.portfolio.cards, data.labels);
  const gradient = form.v.renk || bankGradient(form.v.banka) || nextPaletteGradient(data.labels);
  const bank = bankById(form.v.banka);
  void katman;

  const submit = () => {
    const v = form.v;
    const shared = cardReaders(form);
    const { values, errors, order } = readAll<Key>([
      ['banka', () => requiredBankField(v.banka)],
      shared[0],
      shared[1],
      shared[2],
      shared[3],
      ['faiz', () => optionalRateField(v.faiz)],
      shared[4],
      shared[5],
    ]);
    const failed = order.filter((k) => errors[k]);
    if (failed.length) {
      if (failed.some((k) => ['limit', 'son4', 'faiz', 'asgari', 'ana'].includes(k))) setMore(true);
      form.fail(errors, order);
      return;
    }
    const id = crypto.randomUUID();
    const b = bankById(v.banka)!;
    const entry: CardEntry = {
      account: {
        source_id: id,
        limit: values.limit as number | null,
        parent_card_id: values.ana as string | null,
        tax_profile: v.vergi as TaxProfile,
        min_payment_bp: values.asgari as number | null,
        terms: [
          {
            statement_day: values.kesim as number,
            due_rule: v.kural as DueRule,
            due_value: values.vade as number,
            valid_from: null,
          },
        ],
        statements: [],
      },
    };
    if (values.faiz !== null) entry.rates = [{ rate_monthly_bp: values.faiz as number, valid_from: null }];
    const label: Label = { name: v.ad.trim() || b.name, ...bankLabelFields(b), gradient };
    if (values.son4) label.last4 = values.son4 as string;
    const program = programOf(v);
    if (program) label.program = program;
    if (v.ag) label.network = v.ag as CardNetwork;
    void save((d) => addRecord(d, id, label, { cards: [entry] }), id, owner);
  };

  return (
    <FormFrame title="Kart ekle" submit="Kartı ekle" target={{ ref: null }} variant="sheet" onSubmit={submit}>
      <Preview form={form} gradient={gradient} />
      {picker}
      <BankPicker form={form} k="banka" onPick={() => form.set('program', '')} />
      <ProgramFields form={form} />
      <ChoiceField form={form} k="ag" label="Kart ağı" options={NETWORKS} toggle />
      <Swatches form={form} current={gradient} />
      <TextField
        form={form}
        k="ad"
        label="Kart adı"
        hint="Boş bırakırsan banka adı"
        placeholder={bank?.name ?? 'Örn. Bonus Kart'}
        maxLength={40}
      />
      <DayStepper form={form} k="kesim" label="Hesap kesim günü" />
      <DueFields form={form} />
      <Disclosure open={more} onToggle={() => setMore((m) => !m)} summary="limit, son 4 hane, faiz, asgari oranı">
        <div className="alan-satiri">
          <TextField form={form} k="limit" label="Limit" suffix="₺" placeholder="0" inputMode="decimal" />
          <LastFour form={form} hintState={took} />
        </div>
        <div className="alan-satiri">
          <TextField form={form} k="faiz" label="Faiz oranı (aylık)" suffix="%" placeholder="4,25" inputMode="decimal" />
          <TextField
            form={form}
            k="asgari"
            label="Asgari ödeme oranı"
            suffix="%"
            placeholder="20"
            inputMode="decimal"
            hint={form.v.vergi === 'commercial' ? 'Ticari kartta eklemeni öneririz' : 'Boşsa yasal oran kullanılır'}
          />
        </div>
        <KindFields form={form} mains={mains} />
        <ChoiceField form={form} k="vergi" label="Kart kimin adına" options={TAX} />
      </Disclosure>
    </FormFrame>
  );
}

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
  const form = useForm<Key>(() => initial);
  const took = useState(false);
  const { owner, picker } = useOwner(id);
  const save = useSave();
  const mains = mainCards(data.portfolio.cards, data.labels, id);
  const gradient = form.v.renk || currentGradient(label.gradient);
  const back = () => open({ type: 'detail', ref: id });

  const submit = () => {
    const v = form.v;
    const { values, errors, order } = readAll<Key>([...cardReaders(form)]);
    if (order.some((k) => errors[k])) {
      form.fail(errors, order, false);
      return;
    }
    const a = card.account;
    const b = bankById(v.banka);
    // Untouched fields the card never had stay absent.
    const tax = v.vergi === initial.vergi && a.tax_profile === undefined ? undefined : (v.vergi as TaxProfile);
    const min = values.asgari === null && a.min_payment_bp === undefined ? undefined : (values.asgari as number | null);
    const change = (d: typeof data) =>
      editCard(
        d,
        id,
        {
          name: v.ad.trim() || b?.name || label.name || 'Kart',
          limit: values.limit as number | null,
          tax_profile: tax,
          min_payment_bp: min,
          parent_card_id: values.ana as string | null,
          inactive: v.kullanim === 'pasif',
          statement_day: values.kesim as number,
          due_rule: v.kural as DueRule,
          due_value: values.vade as number,
          gradient: v.renk || label.gradient || BANK_PALETTE[0].gradient,
          ...(b ? bankLabelFields(b) : { bank: label.bank_id ? undefined : label.bank }),
          program: programOf(v),
          network: (v.ag || undefined) as CardNetwork | undefined,
          last4: (values.son4 as string | null) ?? undefined,
        },
        ctx.today,
      );
    void save(change, id, owner);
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
          label="Kullanım"
          options={[
            { id: 'aktif', label: 'Aktif' },
            { id: 'pasif', label: 'Pasif (elimde, kullanmıyorum)' },
          ]}
        />
        <BankPicker form={form} k="banka" optional onPick={() => form.set('program', '')} />
        <ProgramFields form={form} editing />
        <ChoiceField form={form} k="ag" label="Kart ağı" options={NETWORKS} toggle />
        <Swatches form={form} current={gradient} />
        <div className="alan-satiri">
          <TextField form={form} k="ad" label="Kart adı" maxLength={40} />
          <LastFour form={form} hintState={took} />
        </div>
        <div className="alan-satiri">
          <TextField form={form} k="limit" label="Limit" suffix="₺" inputMode="decimal" />
          <TextField form={form} k="asgari" label="Asgari ödeme oranı" suffix="%" inputMode="decimal" />
        </div>
        <DayStepper
          form={form}
          k="kesim"
          label="Hesap kesim günü"
          hint="Değişirse eski kesim günü önceki dönemler için saklanır"
        />
        <DueFields form={form} />
        <ChoiceField form={form} k="vergi" label="Kişisel / ticari" options={TAX} />
        <KindFields form={form} mains={mains} />
      </form>
    </Modal>
  );
}

