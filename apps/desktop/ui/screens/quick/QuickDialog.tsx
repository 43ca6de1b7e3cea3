import { useEffect, useMemo, useRef, useState } from 'react';
import type { Katman } from '../../app/state';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  KIND_GROUPS,
  activeOwners,
  filterPaymentList,
  filterStatementEntryList,
  paymentList,
  statementEntryList,
  type GroupId,
} from '../../engine';
import { Amount, Icon, Modal } from '../kit';
import { PayEntry } from '../pay/PayEntry';
import './quick.css';

type Mod = 'odeme' | 'ekstre';
const modOf = (k: Katman): Mod => (k.mod === 'ekstre' ? 'ekstre' : 'odeme');

const TIME_CHIPS = [
  ['tumu', 'Tümü'],
  ['geciken', 'Geciken'],
  ['hafta', 'Bu hafta'],
  ['ay', 'Bu ay'],
  ['gelmemis', 'Vadesi gelmemiş'],
  ['vadesiz', 'Vadesiz (KMH, kişi)'],
] as const;

const STATUS_MS = 4000;

/** The `hizli` layer: everything payable, or every card awaiting a statement, filtered. */
export function QuickDialog({ katman }: { katman: Katman }) {
  const { aktif, data, ctx, close, open } = useApp();
  const { yetkiOf } = useSharing();
  const [mod, setMod] = useState<Mod>(modOf(katman));
  // Opening again while open (Ctrl+D, Ctrl+E) selects the mode asked for.
  const [seen, setSeen] = useState(katman);
  const [chosen, setChosen] = useState<string | null>(null);
  if (seen !== katman) {
    setSeen(katman);
    setMod(modOf(katman));
    setChosen(null);
  }
  const [q, setQ] = useState('');
  const [zaman, setZaman] = useState('tumu');
  const [gruplar, setGruplar] = useState<Set<GroupId>>(new Set());
  const [sahipler, setSahipler] = useState<Set<string>>(new Set());
  const [ekstreSahip, setEkstreSahip] = useState('tumu');
  const [status, setStatus] = useState<string | null>(null);
  const list = useRef<HTMLDivElement>(null);
  const returned = useRef(false);

  const payRows = useMemo(
    () => paymentList(aktif, ctx).filter((r) => yetkiOf(r.ref).ode),
    [aktif, ctx, yetkiOf],
  );
  const cardRows = useMemo(
    () => statementEntryList(aktif, ctx).filter((r) => yetkiOf(r.ref).duzenle),
    [aktif, ctx, yetkiOf],
  );
  const owners = useMemo(() => activeOwners(data.portfolio), [data]);
  const manyOwners = owners.length > 1;

  const shownPay = useMemo(() => {
    const base = filterPaymentList(payRows, { q, zaman }, ctx.today);
    return base.filter(
      (r) => (gruplar.size === 0 || gruplar.has(r.grup)) && (sahipler.size === 0 || sahipler.has(r.sahip)),
    );
  }, [payRows, q, zaman, gruplar, sahipler, ctx.today]);
  const shownCards = useMemo(
    () => filterStatementEntryList(cardRows, { q, sahip: ekstreSahip }),
    [cardRows, q, ekstreSahip],
  );
  const groupsPresent = KIND_GROUPS.filter((g) => payRows.some((r) => r.grup === g.id));

  useEffect(() => {
    if (!status) return;
    const t = setTimeout(() => setStatus(null), STATUS_MS);
    return () => clearTimeout(t);
  }, [status]);

  // Back from the embedded form, or into the other mode: the first row takes the focus.
  useEffect(() => {
    if (chosen !== null) return;
    if (!returned.current) {
      returned.current = true;
      return;
    }
    list.current?.querySelector<HTMLElement>('[data-autofocus]')?.focus();
  }, [chosen, mod]);

  const toggle = <T,>(set: Set<T>, value: T, apply: (s: Set<T>) => void) => {
    const next = new Set(set);
    if (next.has(value)) next.delete(value);
    else next.add(value);
    apply(next);
  };
  const backToList = () => setChosen(null);

  if (chosen !== null) {
    return (
      <Modal title="Ödeme bildir" onClose={close} className="hizli-modal">
        <PayEntry
          itemRef={chosen}
          embedded
          onCancel={backToList}
          onSaved={() => {
            setChosen(null);
            setStatus('Ödeme kaydedildi');
          }}
          frame={({ body, footer }) => (
            <div className="hizli-ic">
              <button type="button" className="bag hizli-geri" onClick={backToList}>
                ← Listeye dön
              </button>
              {body}
              <div className="hizli-ic-alt">{footer}</div>
            </div>
          )}
        />
      </Modal>
    );
  }

  const switcher = (
    <div className="segmentli hizli-mod" role="group" aria-label="İşlem">
      {(
        [
          ['odeme', 'Ödeme bildir', payRows.length],
          ['ekstre', 'Ekstre gir', cardRows.length],
        ] as const
      ).map(([id, label, n]) => (
        <button key={id} type="button" aria-pressed={mod === id} onClick={() => setMod(id)}>
          {`${label} `}
          <span className="hizli-sayi">{n}</span>
        </button>
      ))}
    </div>
  );

  const search = (
    <div className="hizli-ara">
      <Icon name="search" size={16} />
      <input
        type="search"
        aria-label="Süz"
        placeholder={mod === 'odeme' ? 'Ad, banka, son 4 hane, profil ara' : 'Kart, banka, son 4 hane ara'}
        value={q}
        onChange={(e) => setQ(e.target.value)}
      />
      {q && (
        <button
          type="button"
          className="hizli-temizle"
          aria-label="Aramayı temizle"
          onClick={(e) => {
            setQ('');
            (e.currentTarget.previousElementSibling as HTMLElement | null)?.focus();
          }}
        >
          ×
        </button>
      )}
    </div>
  );

  return (
    <Modal title={mod === 'odeme' ? 'Ödeme bildir' : 'Ekstre gir'} onClose={close} className="hizli-modal">
      <div className="hizli" ref={list}>
        {switcher}
        {search}
        {mod === 'odeme' ? (
          <>
            <p role="status" className="hizli-durum">
              {status}
            </p>
            <div className="hizli-cipler" role="group" aria-label="Süzgeçler">
              {TIME_CHIPS.map(([id, label]) => (
                <button
                  key={id}
                  type="button"
                  className="cip"
                  aria-pressed={zaman === id}
                  onClick={() => setZaman(id)}
                >
                  {label}
                </button>
              ))}
              {groupsPresent.length > 1 && <span className="cip-ayrac" aria-hidden="true" />}
              {groupsPresent.length > 1 &&
                groupsPresent.map((g) => (
                  <button
                    key={g.id}
                    type="button"
                    className="cip"
                    aria-pressed={gruplar.has(g.id)}
                    onClick={() => toggle(gruplar, g.id, setGruplar)}
                  >
                    {g.ad}
                  </button>
                ))}
              {manyOwners && <span className="cip-ayrac" aria-hidden="true" />}
              {manyOwners &&
                owners.map((o) => (
                  <button
                    key={o.id}
                    type="button"
                    className="cip"
                    aria-pressed={sahipler.has(o.id)}
                    onClick={() => toggle(sahipler, o.id, setSahipler)}
                  >
                    {o.name}
                  </button>
                ))}
            </div>
            <p className="hizli-satir-sayisi soluk">
              {`${shownPay.length} / ${payRows.length} · vadesi gelmemişler de ödenebilir (tamamı, asgari ya da kısmi); KMH'ye istediğin zaman`}
            </p>
            {payRows.length === 0 ? (
              <p className="soluk">Ödenecek kalem yok.</p>
            ) : shownPay.length === 0 ? (
              <p className="soluk">Bu süzgeçte kalem yok.</p>
            ) : (
              <ul className="hizli-liste">
                {shownPay.map((r, i) => (
                  <li key={r.item_ref} className={r.gecikti ? 'gecikmis' : undefined}>
                    <button
                      type="button"
                      className="hizli-satir"
                      data-autofocus={i === 0 || undefined}
                      onClick={() => setChosen(r.item_ref)}
                    >
                      <span className="hizli-tarih">
                        <span>{r.tarih}</span>
                        <small>{r.kalan}</small>
                      </span>
                      <span className="satir-metin">
                        <span className="satir-ad">{r.ad}</span>
                        <small>{r.alt + (manyOwners ? ` · ${r.sahipAdi}` : '')}</small>
                      </span>
                      <Amount className={`tutar${r.tutarEksik ? ' eksik-tutar' : ''}`} text={r.tutar} />
                      <span className="dugme kucuk odendi" aria-hidden="true">
                        Öde
                      </span>
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </>
        ) : (
          <>
            {manyOwners && (
              <div className="hizli-cipler" role="group" aria-label="Profil">
                {[{ id: 'tumu', name: 'Tümü' }, ...owners].map((o) => (
                  <button
                    key={o.id}
                    type="button"
                    className="cip"
                    aria-pressed={ekstreSahip === o.id}
                    onClick={() => setEkstreSahip(o.id)}
                  >
                    {o.name}
                  </button>
                ))}
              </div>
            )}
            <p className="soluk">Hangi kartın ekstresi geldi? Kesimi geçip ekstresi beklenenler önde.</p>
            {cardRows.length === 0 ? (
              <p className="soluk">Ekstre girilebilecek kart yok.</p>
            ) : shownCards.length === 0 ? (
              <p className="soluk">Bu süzgeçte kart yok.</p>
            ) : (
              <ul className="hizli-liste">
                {shownCards.map((r, i) => (
                  <li key={r.ref} className={r.pasif ? 'soluk-satir' : undefined}>
                    <button
                      type="button"
                      className="hizli-satir"
                      data-autofocus={i === 0 || undefined}
                      onClick={() => open({ type: 'statement', ref: r.ref })}
                    >
                      <span
                        className="mini-kart"
                        aria-hidden="true"
                        style={r.gradient ? { background: r.gradient } : undefined}
                      />
                      <span className="satir-metin">
                        <span className="satir-ad">{r.ad}</span>
                        <small>{r.alt}</small>
                      </span>
                      <span className={`etiket${r.bekliyor ? ' uyari' : ''}`}>{r.not}</span>
                      <span className="dugme kucuk ekstre" aria-hidden="true">
                        Gir
                      </span>
                    </button>
                  </li>
                ))}
              </ul>
            )}
          </>
        )}
      </div>
    </Modal>
  );
}
