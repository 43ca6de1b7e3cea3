import { useEffect, useMemo, useRef, useState } from 'react';
import type { Katman } from '../../app/state';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  fxFormTitle,
  BANK_PALETTE,
  amountText,
  archiveQuestion,
  archiveRecord,
  billStats,
  currentGradient,
  deleteQuestion,
  detailModel,
  findRecord,
  fullText,
  longDateText,
  ownerOf,
  relativeDaysText,
  setCardGradient,
  trashRecord,
  undoHistoryPayment,
  displayName,
  type AppData,
  type DetailModel,
  type EditKind,
  type Obligation,
} from '../../engine';
import { Amount, BankBadge, Modal, NOT_FIRST, UsageMeter, labelBank } from '../kit';
import { BillHistory } from './BillHistory';
import { FxForm, LimitForm, RateForm } from './DetailForms';
import './detail.css';

type Panel = 'oran' | 'kur' | 'limit' | 'arsiv' | 'sil' | null;

/** The `detail` layer: one record with its next payment, limit, histories and actions. */
export function DetailHost({ katman }: { katman: Katman }) {
  const ref = String(katman.ref ?? '');
  // Opening the drawer for another record starts fresh.
  return <DetailDrawer key={ref} katman={katman} id={ref} />;
}

function DetailDrawer({ katman, id }: { katman: Katman; id: string }) {
  const { data, tahmini, bozuk, ctx, close, open, update } = useApp();
  const { yetkiOf, yazilabilir } = useSharing();
  const model = useMemo(() => detailModel(tahmini, id, ctx), [tahmini, id, ctx]);
  const [panel, setPanel] = useState<Panel>(null);

  const broken = bozuk.find((b) => b.id === id);
  if (broken) return <BrokenDrawer id={id} message={broken.message} />;
  if (!model) {
    return (
      <Modal title="Ayrıntı" variant="drawer" onClose={close}>
        <p>Bu kayıt bulunamadı.</p>
      </Modal>
    );
  }
  const rights = yetkiOf(id);
  const owner = ownerOf(data.portfolio, id);
  const mayEdit = rights.duzenle && (!owner || yazilabilir(owner));
  const mayPay = rights.ode;
  const today = ctx.today;
  const back = { ...katman };
  const reopen = (layer: Katman) => open({ ...layer, geri: back });

  const payRef = payTarget(data, model);
  const change = (fn: Parameters<typeof update>[0]) => void update(fn);

  const footer = (
    <>
      {mayPay && (
        <button
          type="button"
          className="dugme odendi"
          disabled={!payRef}
          onClick={() => payRef && reopen({ type: 'pay', item_ref: payRef })}
        >
          Ödendi olarak işaretle
        </button>
      )}
      {mayEdit && model.canStatement && (
        <button type="button" className="dugme ikincil" onClick={() => reopen({ type: 'statement', ref: id })}>
          Ekstre gir
        </button>
      )}
      {mayEdit && model.canRate && (
        <button type="button" className="dugme ikincil" disabled={panel === 'oran'} onClick={() => setPanel('oran')}>
          Oranı güncelle
        </button>
      )}
      {mayEdit && model.fx && (
        <button type="button" className="dugme ikincil" disabled={panel === 'kur'} onClick={() => setPanel('kur')}>
          {fxFormTitle(model.fx)}
        </button>
      )}
      {mayEdit && (
        <button type="button" className="dugme ikincil" onClick={() => openEdit(model, reopen)}>
          Düzenle
        </button>
      )}
      {mayEdit && !model.archived && (
        <button type="button" className="dugme ikincil" onClick={() => setPanel('arsiv')}>
          Arşivle
        </button>
      )}
      {mayEdit && (
        <button type="button" className="dugme ikincil sil-dugmesi" onClick={() => setPanel('sil')}>
          Sil
        </button>
      )}
    </>
  );

  const bank = labelBank(model.label);
  return (
    <Modal title={model.name} variant="drawer" onClose={close} footer={footer} className="ayrinti">
      <div className="ayrinti-govde">
        <div className="ayrinti-alt-baslik">
          {bank && <BankBadge name={bank.name} colour={bank.colour} size={22} />}
          {bank && <span>{bank.name}</span>}
          <span className="etiket">{model.typeLabel}</span>
          {model.label?.last4 && <span className="tutar">{`•••• ${model.label.last4}`}</span>}
        </div>

        {!rights.duzenle && (
          <p className="form-not">
            {rights.ode
              ? 'Bu kayıtta rolün Muhasebeci: Ödendi işaretleyebilirsin, kaydı değiştiremezsin.'
              : 'Bu kayıtta rolün Görüntüleyici: yalnız görebilirsin.'}
          </p>
        )}
        {model.archived && (
          <div className="form-not ayrinti-arsiv">
            <span>Arşivlendi; listelerde ve toplamlarda görünmez.</span>
            {mayEdit && (
              <button type="button" className="bag" onClick={() => change((d) => archiveRecord(d, id, false, today))}>
                Geri al
              </button>
            )}
          </div>
        )}
        {panel === 'arsiv' && (
          <Confirm
            label="Arşivleme onayı"
            text={archiveQuestion(model.name)}
            yes="Evet, arşivle"
            onNo={() => setPanel(null)}
            onYes={() => {
              setPanel(null);
              change((d) => archiveRecord(d, id, true, today));
            }}
          />
        )}
        {panel === 'sil' && (
          <Confirm
            label="Silme onayı"
            text={deleteQuestion(data, id)}
            yes="Evet, sil"
            onNo={() => setPanel(null)}
            onYes={() => {
              void update((d) => trashRecord(d, id, today)).then((ok) => ok && close());
            }}
          />
        )}

        <NextSection model={model} today={today} />

        {model.limit &&
          (panel === 'limit' ? (
            <LimitForm id={id} onDone={() => setPanel(null)} />
          ) : (
            <LimitBlock
              model={model}
              mayEdit={mayEdit}
              onAdd={() => setPanel('limit')}
              onStatement={() => reopen({ type: 'statement', ref: id })}
            />
          ))}

        {panel === 'oran' || panel === 'kur' ? (
          panel === 'kur' && model.fx ? (
            <FxForm unit={model.fx} onDone={() => setPanel(null)} />
          ) : (
            <RateForm id={id} isLoan={model.isLoan} onDone={() => setPanel(null)} />
          )
        ) : (
          mayEdit &&
          model.suggestion &&
          model.suggestion.action !== 'limit' && (
            <div className="ayrinti-oneri">
              <span>{model.suggestion.text}</span>
              <button
                type="button"
                className="dugme kucuk ikincil"
                onClick={() => {
                  const action = model.suggestion!.action;
                  if (action === 'rate') setPanel('oran');
                  else if (action === 'fx') setPanel('kur');
                  else if (action === 'statement') reopen({ type: 'statement', ref: id });
                  else openEdit(model, reopen);
                }}
              >
                {model.suggestion.action === 'fx' ? 'Gir' : 'Ekle'}
              </button>
            </div>
          )
        )}

        {mayEdit && model.limit && (
          <section className="ayrinti-bolum" aria-labelledby={`${id}-renk`}>
            <h3 id={`${id}-renk`}>Kartın rengi</h3>
            <div className="kart-renkleri" role="group" aria-labelledby={`${id}-renk`}>
              {BANK_PALETTE.map((p) => {
                const on = currentGradient(model.label?.gradient) === p.gradient;
                return (
                  <button
                    key={p.id}
                    type="button"
                    className="kart-renk"
                    aria-label={p.name}
                    aria-pressed={on}
                    title={p.name}
                    style={{ background: p.gradient }}
                    onClick={() => change((d) => setCardGradient(d, id, p.gradient, today))}
                  />
                );
              })}
            </div>
          </section>
        )}

        {model.ekstreGecmisi && (
          <section className="ayrinti-bolum">
            <h3>Ekstre geçmişi</h3>
            {model.ekstreGecmisi.length === 0 ? (
              <p className="soluk">Henüz ekstre girilmedi</p>
            ) : (
              <ul className="gecmis">
                {model.ekstreGecmisi.map((r, i) => (
                  <li key={`${r.iso}-${i}`} className={r.eski ? 'soluk-satir' : undefined}>
                    <span className="gecmis-tarih">{`${r.donem} kesim`}</span>
                    <span className="gecmis-not">
                      {(r.minimum ? `Asgari ${r.minimum} · ` : '') + (r.due ? `Son ödeme ${r.due} · ` : '') + r.not}
                    </span>
                    <span className="tutar">{r.amount ?? '—'}</span>
                  </li>
                ))}
              </ul>
            )}
          </section>
        )}

        {model.editKind === 'recurring' && <Bills data={data} id={id} />}

        <section className="ayrinti-bolum">
          <h3>Ödeme geçmişi</h3>
          {model.history.length === 0 ? (
            <p className="soluk">Henüz ödeme kaydı yok</p>
          ) : (
            <ul className="gecmis">
              {model.history.map((r) => (
                <li key={r.id} className={r.muted ? 'soluk-satir' : undefined}>
                  <span className="gecmis-tarih">{r.date}</span>
                  <span className="gecmis-not">
                    {r.label}
                    {r.markPaid && (
                      <span className="isaret" aria-hidden="true">
                        {' ✓'}
                      </span>
                    )}
                  </span>
                  <span className="tutar">{r.amount ?? ''}</span>
                  {mayPay && r.undoable && (
                    <button
                      type="button"
                      className="bag geri-al-bag"
                      {...{ [NOT_FIRST]: '' }}
                      aria-label={`${r.date} ${r.label} ${r.amount ?? ''} geri al`.replace(/\s+/g, ' ')}
                      onClick={() =>
                        change((d) =>
                          undoHistoryPayment(d, id, r.id, { id: crypto.randomUUID(), paid_on: today }),
                        )
                      }
                    >
                      Geri al
                    </button>
                  )}
                </li>
              ))}
            </ul>
          )}
        </section>

        <section className="ayrinti-bolum">
          <h3>Bilgiler</h3>
          <dl className="bilgiler">
            {model.info.map((row) => (
              <div key={row.label}>
                <dt>{row.label}</dt>
                <dd className={row.value === 'Eklenmedi' ? 'soluk' : undefined}>
                  {row.action === 'fx' && mayEdit ? (
                    <button type="button" className="bag" onClick={() => setPanel('kur')}>
                      {row.value}
                    </button>
                  ) : (
                    row.value
                  )}
                </dd>
              </div>
            ))}
          </dl>
        </section>
        <p className="soluk ayrinti-son">{`Son güncelleme: ${model.lastUpdate ?? 'bilinmiyor'}`}</p>
      </div>
    </Modal>
  );
}

/** The item the pay button opens: the next dated item, or the open-ended form of a balance. */
function payTarget(data: ReturnType<typeof useApp>['data'], model: DetailModel): string | null {
  const found = findRecord(data.portfolio, model.ref);
  if (found?.kind === 'personal_debt') {
    const debt = (found.entry as { debt: { unit: string; open_ended: boolean } }).debt;
    // A debt kept in another unit is paid in that unit, only here.
    if (debt.unit !== 'TRY' || !model.next) return `kisi:${model.ref}`;
  }
  if (found?.kind === 'overdraft' && !model.next) return `kmh:${model.ref}`;
  return model.next?.item_ref ?? null;
}

// Which edit form a stored record opens in.
function editKindOf(data: AppData, id: string): EditKind | null {
  const found = findRecord(data.portfolio, id);
  if (!found) return null;
  if (found.kind !== 'obligation') return found.kind;
  const kind = (found.entry as Obligation).kind;
  return kind === 'cheque' || kind === 'note' ? 'cheque' : kind === 'recurring' ? 'recurring' : 'installment';
}

/** A record the engine cannot compute: its error in its place, and the ways to mend it. */
function BrokenDrawer({ id, message }: { id: string; message: string }) {
  const { data, ctx, close, open, update, katman } = useApp();
  const [asking, setAsking] = useState(false);
  const kind = editKindOf(data, id);
  const back = katman ? { ...katman } : undefined;
  const footer = (
    <>
      {kind && (
        <button
          type="button"
          className="dugme ikincil"
          onClick={() =>
            open(
              kind === 'card'
                ? { type: 'edit-card', ref: id, geri: back }
                : { type: 'edit', ref: id, kind, geri: back },
            )
          }
        >
          Düzenle
        </button>
      )}
      <button type="button" className="dugme ikincil sil-dugmesi" onClick={() => setAsking(true)}>
        Sil
      </button>
    </>
  );
  return (
    <Modal title={displayName(data, id)} variant="drawer" onClose={close} footer={footer} className="ayrinti">
      <div className="ayrinti-govde">
        <div role="alert" className="form-not ayrinti-hata">
          <p>Bu kayıt hesaplanamadı; toplamlara ve listelere girmiyor.</p>
          <p className="soluk">{`Neden: ${message}`}</p>
          <p>Düzenleyip düzeltebilir ya da silebilirsin.</p>
        </div>
        {asking && (
          <Confirm
            label="Silme onayı"
            text={deleteQuestion(data, id)}
            yes="Evet, sil"
            onNo={() => setAsking(false)}
            onYes={() => {
              void update((d) => trashRecord(d, id, ctx.today)).then((ok) => ok && close());
            }}
          />
        )}
      </div>
    </Modal>
  );
}

function openEdit(model: DetailModel, reopen: (k: Katman) => void) {
  if (model.editKind === 'card') reopen({ type: 'edit-card', ref: model.ref });
  else reopen({ type: 'edit', ref: model.ref, kind: model.editKind });
}

function Confirm({
  label,
  text,
  yes,
  onYes,
  onNo,
}: {
  label: string;
  text: string;
  yes: string;
  onYes(): void;
  onNo(): void;
}) {
  const no = useRef<HTMLButtonElement>(null);
  useEffect(() => no.current?.focus(), []);
  return (
    <div role="alertdialog" aria-label={label} className="silme-onayi">
      <p>{text}</p>
      <div className="silme-onayi-eylem">
        <button ref={no} type="button" className="dugme ikincil" onClick={onNo}>
          Vazgeç
        </button>
        <button type="button" className="dugme onay-sil" onClick={onYes}>
          {yes}
        </button>
      </div>
    </div>
  );
}

function NextSection({ model, today }: { model: DetailModel; today: string }) {
  const next = model.next;
  return (
    <section className="ayrinti-bolum sonraki">
      <h3>Sonraki ödeme</h3>
      {!next ? (
        <p className="soluk">{model.nextNote}</p>
      ) : (
        <>
          <div className="sonraki-ust">
            <span className={`etiket ${next.overdue || next.amount === null ? 'uyari' : 'bilgi'}`}>
              {next.overdue
                ? 'Gecikti'
                : next.amount === null
                  ? 'Tutar eksik'
                  : (next.status === 'estimated' || next.status === 'unverified' ? 'tahmini · ' : '') +
                    (next.due ? relativeDaysText(today, next.due) : '')}
            </span>
          </div>
          <Amount
            className="tutar buyuk-tutar"
            text={next.amount === null ? 'Tutar eksik' : fullText(next.amount, next.status === 'estimated' || next.status === 'unverified')}
          />
          <p className="soluk">
            {(next.due ? `Son gün ${longDateText(next.due)}` : 'Son ödeme günü eksik') +
              (next.minimum != null ? ` · Asgari ${amountText(next.minimum, next.minimumStatus)}` : '')}
          </p>
        </>
      )}
    </section>
  );
}

function LimitBlock({
  model,
  mayEdit,
  onAdd,
  onStatement,
}: {
  model: DetailModel;
  mayEdit: boolean;
  onAdd(): void;
  onStatement(): void;
}) {
  const l = model.limit!;
  if (l.limit === null && !l.supplementary && mayEdit) {
    return (
      <section className="ayrinti-bolum">
        <h3>Kullanılabilir limit</h3>
        <div className="ayrinti-oneri">
          <span>Limitini ekle; kullanılabilir limit otomatik hesaplansın</span>
          <button type="button" className="dugme kucuk ikincil" onClick={onAdd}>
            Ekle
          </button>
        </div>
      </section>
    );
  }
  return (
    <section className="ayrinti-bolum">
      <div className="alt-baslik">
        <h3>Kullanılabilir limit</h3>
        {l.usedText && <span className="soluk">{l.usedText}</span>}
      </div>
      <Amount
        className="tutar buyuk-tutar"
        text={l.over ? `Limit ${l.over} aşıldı` : (l.available ?? 'Bilinmiyor')}
      />
      {l.used !== null && (
        <div className={`limit-olcer${l.used >= 1 ? ' dolu' : l.used >= 0.8 ? ' yuksek' : ''}`}>
          <UsageMeter used={l.used} label={`Doluluk ${l.usedText}`} />
        </div>
      )}
      <dl className="bilgiler">
        <div>
          <dt>Limit</dt>
          <dd>{l.limit ?? 'Bilinmiyor'}</dd>
        </div>
        <div>
          <dt>Güncel borç</dt>
          <dd>
            <Amount text={l.debt ?? 'Bilinmiyor'} />
          </dd>
        </div>
      </dl>
      <p className="soluk">{l.note}</p>
      {mayEdit && model.canStatement && (
        <button type="button" className="bag" onClick={onStatement}>
          Ekstre gir
        </button>
      )}
    </section>
  );
}

function Bills({ data, id }: { data: ReturnType<typeof useApp>['data']; id: string }) {
  const { ctx } = useApp();
  const stats = useMemo(() => billStats(data, ctx, id), [data, ctx, id]);
  return stats ? <BillHistory stats={stats} /> : null;
}
