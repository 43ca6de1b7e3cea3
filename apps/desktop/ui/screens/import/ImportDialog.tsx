import { useEffect, useMemo, useRef, useState, type ChangeEvent } from 'react';
import { useApp } from '../../app/state';
import {
  IMPORT_FIELDS,
  activeOwners,
  applyImport,
  existingKeys,
  fileSizeError,
  findHeaderRow,
  importLegacy,
  isLegacyData,
  loadWorkbookTools,
  matchColumns,
  maskedText,
  planSteps,
  readCsvFile,
  type FieldMapping,
  type ImportField,
  type ImportKind,
  type ImportPlan,
  type LegacyData,
  type LegacyResult,
  type MissingField,
  type PlanEntry,
  type Sheet,
} from '../../engine';
import { Modal } from '../kit';
import { saveTemplate } from './saveTemplate';
import './import.css';

const FIELD_LABELS: Record<ImportField, string> = {
  kind: 'Tür',
  bank: 'Banka',
  name: 'Ad',
  last4: 'Son 4 hane',
  limit: 'Limit',
  amount: 'Tutar / dönem borcu',
  minimum: 'Asgari',
  statement_day: 'Kesim günü',
  due_value: 'Son ödeme',
  principal: 'Anapara',
  installment_amount: 'Taksit tutarı',
  count: 'Taksit sayısı',
  paid_count: 'Ödenmiş taksit sayısı',
  first_date: 'İlk tarih / vade',
  interest_rate: 'Faiz oranı',
  counterparty: 'Kişi / firma',
  currency: 'Para birimi',
};

const KIND_CHOICES: readonly { value: '' | ImportKind; label: string }[] = [
  { value: '', label: 'Satırdaki türe göre' },
  { value: 'card', label: 'Hepsi kart' },
  { value: 'loan', label: 'Hepsi kredi' },
  { value: 'cheque', label: 'Hepsi çek' },
  { value: 'recurring', label: 'Hepsi düzenli ödeme' },
  { value: 'personal_debt', label: 'Hepsi kişiye borç' },
];

const SHOWN = 50;

const CHOOSE = 'Dosya seç';

interface Loaded {
  sheet: Sheet;
  header: number;
  mapping: FieldMapping;
  /** What the reader left out (columns past the bound). */
  notes: string[];
  /** The sheets of a chosen workbook that hold data; the shown one among them. */
  sheets?: Sheet[];
}

const NO_ROWS = 'Dosyada veri satırı bulunamadı.';

function load(sheet: Sheet, rest: Omit<Loaded, 'sheet' | 'header' | 'mapping'>): Loaded {
  const header = findHeaderRow(sheet);
  return { ...rest, sheet, header, mapping: matchColumns(sheet.rows[header], sheet, header) };
}

const errorText = (e: unknown) => (e instanceof Error ? e.message : String(e));

// A value that is there but cannot be read is wrong, not missing: "geçersiz: …", then "eksik: …".
function missingText(e: PlanEntry): string {
  const names = (fields: readonly MissingField[]) => [...new Set(fields)].map((f) => FIELD_LABELS[f]).join(', ');
  const wrong = e.issues.filter((i) => i.code === 'invalid').map((i) => i.field as MissingField);
  const missing = (e.missing ?? []).filter((f) => !wrong.includes(f));
  const other = e.issues.filter((i) => i.code !== 'invalid').map((i) => i.field as MissingField);
  const parts: string[] = [];
  if (wrong.length) parts.push(`geçersiz: ${names(wrong)}`);
  if (missing.length || (!wrong.length && other.length)) parts.push(`eksik: ${names(missing.length ? missing : other)}`);
  return parts.join(' · ');
}

function Preview({ plan, skip }: { plan: ImportPlan; skip: boolean }) {
  const ready = plan.ready.slice(0, SHOWN);
  const incomplete = plan.incomplete.slice(0, SHOWN);
  return (
    <section className="aktar-onizleme" aria-labelledby="aktar-onizleme-baslik">
      <h3 id="aktar-onizleme-baslik">Önizleme</h3>
      <p className="aktar-sayilar" role="status">
        {`${plan.ready.length} hazır · ${plan.incomplete.length} eksik · ${plan.unreadable.length} okunamadı · ${plan.duplicates.length} tekrar`}
      </p>
      {ready.length + incomplete.length > 0 && (
        <ul className="aktar-satirlar">
          {ready.map((e) => (
            <li key={e.row}>
              <span className="aktar-no">Satır {e.row}</span>
              <span className="aktar-ad">{e.values.name ?? e.values.counterparty ?? e.values.bank ?? '—'}</span>
              <span className="aktar-durum hazir">{e.exists && skip ? 'portföyde var' : 'hazır'}</span>
            </li>
          ))}
          {incomplete.map((e) => (
            <li key={e.row}>
              <span className="aktar-no">Satır {e.row}</span>
              <span className="aktar-ad">{e.values.name ?? e.values.bank ?? '—'}</span>
              <span className="aktar-durum eksik">{missingText(e)}</span>
            </li>
          ))}
        </ul>
      )}
      {plan.incomplete.length > 0 && (
        <p className="aktar-not">
          Eksik satırlar eklenmez; tabloyu düzeltip yeniden seçebilir ya da sonra elle ekleyebilirsin.
        </p>
      )}
    </section>
  );
}

function Choice(props: {
  id: string;
  label: string;
  value: string;
  options: readonly { value: string; label: string }[];
  onChange(value: string): void;
}) {
  return (
    <div className="alan">
      <label htmlFor={props.id}>{props.label}</label>
      <select id={props.id} value={props.value} onChange={(e) => props.onChange(e.target.value)}>
        {props.options.map((o) => (
          <option key={o.value} value={o.value}>
            {o.label}
          </option>
        ))}
      </select>
    </div>
  );
}

function Mapping({ loaded, onChange }: { loaded: Loaded; onChange(field: ImportField, column: number | null): void }) {
  const headers = loaded.sheet.rows[loaded.header] ?? [];
  return (
    <section aria-labelledby="aktar-sutunlar">
      <h3 id="aktar-sutunlar">Sütunlar</h3>
      <div className="aktar-esleme">
        {IMPORT_FIELDS.map((field) => (
          <Choice
            key={field}
            id={`aktar-${field}`}
            label={FIELD_LABELS[field]}
            value={String(loaded.mapping[field] ?? '')}
            options={[
              { value: '', label: '—' },
              ...headers.map((cell, i) => ({ value: String(i), label: maskedText(cell) || `Sütun ${i + 1}` })),
            ]}
            onChange={(v) => onChange(field, v === '' ? null : Number(v))}
          />
        ))}
      </div>
    </section>
  );
}

function Legacy({ legacy, onImport }: { legacy: LegacyData; onImport(): void }) {
  const hareket = Number(legacy.transactions_count) || 0;
  return (
    <>
      <p>
        {`Eski Tessarin verisi: ${legacy.cards?.length ?? 0} kart, ${legacy.owners?.length ?? 0} profil`}
        {hareket > 0 && `, ${hareket} hareket (aktarılmaz)`}.
      </p>
      <p className="aktar-not">
        Kartlar profilleriyle, ek kartlar ana kartlarıyla, güncel borç bugünkü tarihle eklenir. Yeniden aktarırsan
        yeni kartlar eklenir, var olan kartların güncel borcu yenilenir.
      </p>
      <button type="button" className="dugme" onClick={onImport}>
        Aktar
      </button>
    </>
  );
}

function Start({ onTemplate, templateMessage }: { onTemplate(): void; templateMessage: string }) {
  return (
    <>
      <p>
        Kartlarını, kredilerini ve diğer borçlarını tuttuğun tabloyu seç. Sütunları biz eşleştiririz, sen kontrol
        edersin.
      </p>
      <section className="aktar-sablon" aria-labelledby="aktar-sablon-baslik">
        <h3 id="aktar-sablon-baslik">Hazır şablonla daha kolay</h3>
        <ol>
          <li>Şablonu indir ve Excel&apos;de aç; her türden bir örnek satır var.</li>
          <li>
            Örnek satırları silip kendi kartlarını, kredilerini, düzenli ödemelerini, çeklerini yaz. Tür sütununa
            &quot;Kredi kartı&quot;, &quot;Kredi&quot;, &quot;Düzenli ödeme&quot;, &quot;Çek&quot; ya da &quot;Kişiye
            borç&quot; yaz.
          </li>
          <li>Kaydet (biçimi değiştirme) ve aşağıdan seç.</li>
        </ol>
        <small>KMH&apos;yi faiz bilgisiyle birlikte Ekle → Hesap (KMH) ile ekle.</small>
        <div>
          <button type="button" className="dugme ikincil" onClick={onTemplate}>
            Şablonu indir
          </button>
        </div>
      </section>
      {templateMessage && (
        <p className="aktar-mesaj" role="status">
          {templateMessage}
        </p>
      )}
    </>
  );
}

type Planned = { plan: ImportPlan } | { error: string } | null;

// Long sheets are planned a slice at a time between frames, so the window stays responsive
// and the share done can be shown.
const SLICE_MS = 40;

function usePlan(
  loaded: Loaded | null,
  kind: ImportKind | null,
  owner: string,
  today: string,
  existing: ReadonlySet<string>,
) {
  const [state, setState] = useState<{ for: unknown; planned: Planned; progress: number | null }>({
    for: null,
    planned: null,
    progress: null,
  });
  const key = useMemo(() => ({ loaded, kind, owner, today, existing }), [loaded, kind, owner, today, existing]);
  useEffect(() => {
    if (!key.loaded) return;
    const { sheet, mapping, header } = key.loaded;
    const steps = planSteps(sheet, mapping, {
      header_row: header,
      kind: key.kind,
      unit_id: key.owner,
      today: key.today,
      existing: key.existing,
    });
    let timer: ReturnType<typeof setTimeout> | undefined;
    const run = () => {
      const until = performance.now() + SLICE_MS;
      try {
        for (;;) {
          const step = steps.next();
          if (step.done) return setState({ for: key, planned: { plan: step.value }, progress: null });
          if (performance.now() > until) {
            setState({ for: key, planned: null, progress: step.value });
            timer = setTimeout(run, 0);
            return;
          }
        }
      } catch (e) {
        setState({ for: key, planned: { error: errorText(e) }, progress: null });
      }
    };
    timer = setTimeout(run, 0);
    return () => clearTimeout(timer);
  }, [key]);
  const current = state.for === key;
  return { planned: current ? state.planned : null, progress: current ? state.progress : 0 };
}

/** Layer `import`: "Excel'den aktar". */
export function ImportDialog() {
  const { data, ham, ctx, yeniSahip, update, close } = useApp();
  const owners = useMemo(() => activeOwners(data.portfolio), [data.portfolio]);
  const [loaded, setLoaded] = useState<Loaded | null>(null);
  const [legacy, setLegacy] = useState<LegacyData | null>(null);
  const [kind, setKind] = useState<'' | ImportKind>('');
  const [owner, setOwner] = useState(yeniSahip);
  const [templateMessage, setTemplateMessage] = useState('');
  const [error, setError] = useState('');
  const [success, setSuccess] = useState('');
  const [skipExisting, setSkipExisting] = useState(true);
  const input = useRef<HTMLInputElement>(null);

  // The trash too: a record there is restored with one click, and would then be there twice.
  const existing = useMemo(() => existingKeys(ham), [ham]);
  const { planned, progress } = usePlan(loaded, kind || null, owner, ctx.today, existing);
  const plan = planned && 'plan' in planned ? planned.plan : null;
  const known = plan?.ready.filter((r) => r.exists).length ?? 0;
  const toAdd = plan ? plan.ready.filter((r) => !(skipExisting && r.exists)) : [];
  const readyCount = toAdd.length;

  const choose = async (e: ChangeEvent<HTMLInputElement>) => {
    const file = e.target.files?.[0];
    e.target.value = '';
    if (!file) return;
    setError('');
    setSuccess('');
    try {
      await read(file);
    } catch (failure) {
      setError(errorText(failure));
    }
  };

  const read = async (file: File) => {
    const tooLarge = fileSizeError(file.size);
    if (tooLarge) {
      setError(tooLarge);
      return;
    }
    const name = file.name.toLowerCase();
    if (name.endsWith('.json')) {
      let json: unknown;
      try {
        json = JSON.parse(await file.text());
      } catch {
        setError('JSON dosyası okunamadı.');
        return;
      }
      if (isLegacyData(json)) setLegacy(json);
      else setError('Bu dosya eski Tessarin verisi değil.');
      return;
    }
    if (name.endsWith('.xlsx') || name.endsWith('.xls')) {
      const read = (await loadWorkbookTools()).readWorkbook(new Uint8Array(await file.arrayBuffer()));
      if ('error' in read) return setError(read.error);
      const sheets = read.sheets.filter((s) => s.rows.length >= 2);
      if (!sheets.length) return setError(NO_ROWS);
      setLoaded(load(sheets[0], { sheets, notes: read.notes }));
      return;
    }
    const sheetRead = readCsvFile(file.name, new Uint8Array(await file.arrayBuffer()));
    if ('error' in sheetRead) {
      setError(sheetRead.error);
      return;
    }
    const { sheet, notes } = sheetRead;
    if (sheet.rows.length < 2) {
      setError(NO_ROWS);
      return;
    }
    setLoaded(load(sheet, { notes }));
  };

  const remap = (field: ImportField, column: number | null) =>
    setLoaded((l) => {
      if (!l) return l;
      const mapping = { ...l.mapping };
      if (column === null) delete mapping[field];
      else mapping[field] = column;
      return { ...l, mapping };
    });

  const add = async () => {
    if (!plan) return;
    const drafts = toAdd.map((r) => r.draft!);
    let counts = { eklenen: 0, atlanan: 0 };
    const saved = await update((d) => {
      const result = applyImport(d, drafts, owner, ctx.today, () => crypto.randomUUID());
      counts = result;
      return result.data;
    });
    if (!saved) return;
    setSuccess(
      `${counts.eklenen} kayıt eklendi${
        counts.atlanan ? `, ${counts.atlanan} kayıt (KMH ya da karta bağlı olmayan taksit) elle eklenmeli` : ''
      }.`,
    );
    setLoaded(null);
  };

  const bringLegacy = async () => {
    if (!legacy) return;
    let r: Omit<LegacyResult, 'data'> = { kart: 0, sahip: 0, guncellenen: 0, atlanan: 0, hareket: 0, okunamayan: [] };
    const saved = await update((d) => {
      const result = importLegacy(d, legacy, ctx.today);
      r = result;
      return result.data;
    });
    if (!saved) return;
    setSuccess(
      `${r.kart} kart ve ${r.sahip} profil eklendi` +
        (r.guncellenen ? `, ${r.guncellenen} kartın güncel borcu yenilendi` : '') +
        (r.atlanan ? `, ${r.atlanan} kart atlandı (kesim/son ödeme günü eksik)` : '') +
        (r.okunamayan.length
          ? `, ${r.okunamayan.length} kart okunamadı (${r.okunamayan.map((o) => `${o.kart}: ${o.neden}`).join('; ')})`
          : '') +
        (r.hareket
          ? `. ${r.hareket} hareket (harcama/ödeme günlüğü) aktarılmadı; yeni uygulama ödemeleri ekstreye bağlar`
          : '') +
        '.',
    );
    setLegacy(null);
  };

  const footer = (
    <>
      <button type="button" className="dugme ikincil" onClick={close}>
        Kapat
      </button>
      {loaded && (
        <button type="button" className="dugme" disabled={readyCount === 0} onClick={() => void add()}>
          {readyCount} kaydı ekle
        </button>
      )}
    </>
  );

  return (
    <Modal title="Excel'den aktar" variant="sheet" onClose={close} footer={footer} className="aktar">
      {success && (
        <div className="aktar-basari" role="status">
          <p>{success}</p>
          <button type="button" className="dugme" onClick={close}>
            Tamam
          </button>
        </div>
      )}
      {legacy ? (
        <Legacy legacy={legacy} onImport={() => void bringLegacy()} />
      ) : loaded ? (
        <>
          <div className="aktar-secimler">
            <Choice
              id="aktar-sahip"
              label="Kayıtlar kime ait"
              value={owner}
              options={owners.map((o) => ({ value: o.id, label: o.name }))}
              onChange={setOwner}
            />
            <Choice
              id="aktar-tur"
              label="Tür"
              value={kind}
              options={KIND_CHOICES}
              onChange={(v) => setKind(v as '' | ImportKind)}
            />
            {loaded.sheets && loaded.sheets.length > 1 && (
              <Choice
                id="aktar-sayfa"
                label="Sayfa"
                value={String(loaded.sheets.indexOf(loaded.sheet))}
                options={loaded.sheets.map((s, i) => ({ value: String(i), label: s.name || `Sayfa ${i + 1}` }))}
                onChange={(v) => setLoaded(load(loaded.sheets![Number(v)], loaded))}
              />
            )}
          </div>
          <Mapping loaded={loaded} onChange={remap} />
          {loaded.notes.map((note) => (
            <p key={note} className="aktar-not" role="note">
              {note}
            </p>
          ))}
          {known > 0 && (
            <label className="aktar-atla">
              <input type="checkbox" checked={skipExisting} onChange={(e) => setSkipExisting(e.target.checked)} />
              {`Portföyde zaten olan ${known} satırı atla`}
            </label>
          )}
          {planned && 'error' in planned ? (
            <p className="hata" role="alert">
              {planned.error}
            </p>
          ) : (
            plan && progress === null ? (
              <Preview plan={plan} skip={skipExisting} />
            ) : (
              <p className="aktar-not" role="status">
                Önizleme hazırlanıyor… <progress max={1} value={progress ?? 0} aria-label="Önizleme" />
              </p>
            )
          )}
        </>
      ) : (
        <>
          <Start onTemplate={() => void saveTemplate().then(setTemplateMessage)} templateMessage={templateMessage} />
          <div>
            <button type="button" className="dugme" onClick={() => input.current?.click()}>
              {CHOOSE}
            </button>
            <input
              ref={input}
              type="file"
              accept=".csv,.txt,.xlsx,.xls,.json"
              hidden
              aria-label={CHOOSE}
              onChange={(e) => void choose(e)}
            />
          </div>
          <p className="aktar-not">
            Excel (.xlsx) ya da CSV (noktalı virgülle ayrılmış) dosyası seçebilirsin. Tam kart numarası okunmaz, yalnız
            son 4 hane alınır.
          </p>
          {error && (
            <p className="hata" role="alert">
              {error}
            </p>
          )}
        </>
      )}
    </Modal>
  );
}
