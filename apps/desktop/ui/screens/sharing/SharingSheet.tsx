import {
  useEffect,
  useId,
  useRef,
  useState,
  type InputHTMLAttributes,
  type ReactNode,
  type Ref,
} from 'react';
import { useEsitleme } from '../../app/sharing';
import { useApp, type Katman } from '../../app/state';
import type { Owner } from '../../engine';
import {
  ROL_ETIKETI,
  changeRole,
  describeInvitation,
  inviteMember,
  listMembers,
  type Davet,
  type DavetAyrinti,
  type Rol,
  type Uye,
} from '../../sync';
import { Modal } from '../kit';
import { Notices } from './Notices';
import './sharing.css';

export const ROL_ACIKLAMA: Record<Rol, string> = {
  sahip: 'Her şey; üye davet eder ve çıkarır',
  duzenleyici: 'Kayıt ekler ve değiştirir, ekstre girer, ödendi işaretler',
  goruntuleyici: 'Yalnız görür',
  muhasebeci: 'Görür, ödendi işaretler; kayıt değiştiremez',
};
const ROLES: Rol[] = ['sahip', 'duzenleyici', 'goruntuleyici', 'muhasebeci'];
const INVITABLE: Rol[] = ['muhasebeci', 'duzenleyici', 'goruntuleyici'];
const UYE_DURUMU: Record<Uye['durum'], string> = {
  etkin: 'Etkin',
  davetli: 'Davet gönderildi',
  anahtar_bekliyor: 'Giriş yaptı, anahtar bekliyor',
};

const message = (e: unknown) => (e instanceof Error ? e.message : String(e));

// The time of day in Turkey, whatever zone the machine runs in.
const clock = new Intl.DateTimeFormat('tr-TR', {
  timeZone: 'Europe/Istanbul',
  hour: '2-digit',
  minute: '2-digit',
  hourCycle: 'h23',
});

/** Runs an action with a busy flag and keeps its failure's message. */
function useAction() {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const run = async (action: () => Promise<unknown>): Promise<boolean> => {
    setBusy(true);
    setError(null);
    try {
      await action();
      return true;
    } catch (e) {
      setError(message(e));
      return false;
    } finally {
      setBusy(false);
    }
  };
  return { busy, error, run, setError };
}

function Failure({ text }: { text: string | null }) {
  return text ? (
    <p className="paylasim-hata" role="alert">
      {text}
    </p>
  ) : null;
}

/** A labelled text input with an optional note under it. */
function Field({
  label,
  note,
  onText,
  ...input
}: {
  label: string;
  note?: ReactNode;
  onText(text: string): void;
} & Omit<InputHTMLAttributes<HTMLInputElement>, 'id' | 'onChange'> & {
    ref?: Ref<HTMLInputElement>;
  }) {
  const id = useId();
  return (
    <div className="paylasim-alan">
      <label htmlFor={id}>{label}</label>
      <input
        id={id}
        type="text"
        className="metin-alani"
        autoComplete="off"
        spellCheck={false}
        {...input}
        onChange={(e) => onText(e.target.value)}
      />
      {note && <small>{note}</small>}
    </div>
  );
}

function SignIn({
  onCode,
  onBusy,
}: {
  onCode(code: string | null): void;
  onBusy(busy: boolean): void;
}) {
  const { kodGonder, girisYap } = useEsitleme();
  const [eposta, setEposta] = useState('');
  const [kod, setKod] = useState('');
  const [sent, setSent] = useState(false);
  const { busy, error, run, setError } = useAction();
  const codeField = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (sent) codeField.current?.focus();
  }, [sent]);
  const canSignIn = kod.trim().length >= 6 || kod.includes('token=');
  return (
    <section className="paylasim-bolum" aria-label="Giriş">
      <p>
        Verini başka cihazlarla eşitlemek ve muhasebecin ya da ortağınla paylaşmak için giriş yap.
        Şifre yok; e-postana gelen kodu yazarsın. Verin sunucuda şifreli durur; sunucu ve biz
        okuyamayız.
      </p>
      <Field
        label="E-posta"
        type="email"
        placeholder="muhasebe@atlaslojistik.com.tr"
        autoComplete="email"
        value={eposta}
        disabled={sent}
        onText={setEposta}
      />
      {!sent ? (
        <div className="paylasim-eylem">
          <button
            type="button"
            className="dugme"
            disabled={busy || !eposta.includes('@')}
            onClick={() => void run(() => kodGonder(eposta)).then((ok) => ok && setSent(true))}
          >
            Kod gönder
          </button>
        </div>
      ) : (
        <>
          <Field
            label="E-postana gelen kod ya da giriş bağlantısı"
            note={
              'E-postada kod yerine "Sign in" bağlantısı varsa bağlantıya sağ tıkla, "Bağlantı adresini kopyala" de ve buraya yapıştır.'
            }
            ref={codeField}
            placeholder="123456 ya da bağlantıyı yapıştır"
            autoComplete="one-time-code"
            value={kod}
            onText={setKod}
          />
          <div className="paylasim-eylem">
            <button
              type="button"
              className="dugme ikincil"
              onClick={() => {
                setSent(false);
                setKod('');
                setError(null);
              }}
            >
              E-postayı değiştir
            </button>
            <button
              type="button"
              className="dugme"
              disabled={busy || !canSignIn}
              onClick={() =>
                void run(async () => {
                  // Signed in but not yet prepared: this section stays until the identity is.
                  onBusy(true);
                  try {
                    onCode((await girisYap(eposta, kod)).kurtarmaKodu ?? null);
                  } finally {
                    onBusy(false);
                  }
                })
              }
            >
              Giriş yap
            </button>
          </div>
        </>
      )}
      <Failure text={error} />
    </section>
  );
}

function RecoveryShown({ code, onDone }: { code: string; onDone(): void }) {
  return (
    <section className="paylasim-bolum" aria-labelledby="pay-kod-baslik">
      <h3 id="pay-kod-baslik">Hesap kurtarma kodun</h3>
      <p>
        Başka bir bilgisayarda ya da telefonda giriş yaptığında şifreli verini bu kodla açarsın. Bir
        kâğıda ya da parola yöneticine yaz; bir daha gösterilmez. Kaybedersen eşitlenmiş veriyi yeni
        cihazda açamazsın (bu bilgisayardaki veri etkilenmez).
      </p>
      <p className="paylasim-kod">{code}</p>
      <div className="paylasim-eylem">
        <button type="button" className="dugme" onClick={onDone}>
          Kaydettim
        </button>
      </div>
    </section>
  );
}

function RecoveryEntry() {
  const { kurtarmaKoduylaAc, cikis } = useEsitleme();
  const [kod, setKod] = useState('');
  const { busy, error, run } = useAction();
  const enough = kod.replace(/[^A-Za-z0-9]/g, '').length >= 24;
  return (
    <section className="paylasim-bolum" aria-labelledby="pay-kurtarma-baslik">
      <h3 id="pay-kurtarma-baslik">Hesap kurtarma kodu</h3>
      <p>
        Bu hesap başka bir cihazda açılmış. Şifreli veriyi bu bilgisayarda açmak için hesap kurtarma
        kodunu yaz.
      </p>
      <Field
        label="Kurtarma kodu"
        className="metin-alani kod-alani"
        placeholder="XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
        value={kod}
        onText={setKod}
      />
      <Failure text={error} />
      <div className="paylasim-eylem">
        <button type="button" className="dugme ikincil" onClick={() => void run(cikis)}>
          Çıkış yap
        </button>
        <button
          type="button"
          className="dugme"
          disabled={busy || !enough}
          onClick={() => void run(() => kurtarmaKoduylaAc(kod))}
        >
          Aç
        </button>
      </div>
    </section>
  );
}

function TurnOn() {
  const { oturum, paylasimiBaslat, cikis } = useEsitleme();
  const { ham } = useApp();
  const { busy, error, run } = useAction();
  const count = ham.portfolio.owners?.length || 1;
  return (
    <section className="paylasim-bolum" aria-labelledby="pay-ac-baslik">
      <p>{`${oturum?.kullanici.eposta ?? ''} olarak giriş yaptın.`}</p>
      <h3 id="pay-ac-baslik">Eşitlemeyi ve paylaşımı aç</h3>
      <p>
        {`Verin şifrelenip sunucuya gönderilir; diğer cihazların ve davet ettiğin kişiler aynı veriyi görür. Her profil (${count}) ayrı paylaşılır: muhasebecini yalnız şirket profillerine davet edersen kişisel kartlarını görmez.`}
      </p>
      <Failure text={error} />
      <div className="paylasim-eylem">
        <button type="button" className="dugme ikincil" onClick={() => void run(cikis)}>
          Çıkış yap
        </button>
        <button
          type="button"
          className="dugme"
          disabled={busy}
          onClick={() => void run(paylasimiBaslat)}
        >
          Eşitlemeyi aç
        </button>
      </div>
    </section>
  );
}

function Invitation({ davet }: { davet: Davet }) {
  const { ist, kabulEt, reddet } = useEsitleme();
  const [ayrinti, setAyrinti] = useState<DavetAyrinti | null>(null);
  const { busy, error, run } = useAction();
  useEffect(() => {
    if (!ist) return;
    let live = true;
    void describeInvitation(ist, davet).then(
      (d) => live && setAyrinti(d),
      () => undefined,
    );
    return () => {
      live = false;
    };
    // Described once per invitation.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [ist, davet.birim]);
  const kim = ayrinti?.davet_eden_eposta ?? 'Bir kullanıcı';
  return (
    <li className="paylasim-davet">
      <p>{`${kim} seni bir profile ${ROL_ETIKETI[davet.rol]} olarak davet etti. Kabul edersen bu profilin kayıtları verine eklenir.`}</p>
      <div className="paylasim-eylem">
        <button
          type="button"
          className="dugme ikincil"
          disabled={busy}
          onClick={() => void run(() => reddet(davet.birim))}
        >
          Reddet
        </button>
        <button
          type="button"
          className="dugme"
          disabled={busy}
          onClick={() => void run(() => kabulEt(davet.birim))}
        >
          Kabul et
        </button>
      </div>
      <Failure text={error} />
    </li>
  );
}

function MemberRow({
  owner,
  uye,
  admin,
  reload,
  fail,
}: {
  owner: Owner;
  uye: Uye;
  admin: boolean;
  reload(): void;
  fail(e: unknown): void;
}) {
  const { ist, uyeCikar } = useEsitleme();
  const manage = admin && !uye.ben;
  return (
    <li className="paylasim-uye">
      <span className="satir-metin">
        <span className="satir-ad">{uye.eposta + (uye.ben ? ' (sen)' : '')}</span>
        <small>{UYE_DURUMU[uye.durum]}</small>
      </span>
      {manage ? (
        <>
          <select
            aria-label={`${uye.eposta} rolü`}
            value={uye.rol}
            onChange={(e) => {
              changeRole(ist!, owner.id, uye.eposta, e.target.value as Rol).then(reload, fail);
            }}
          >
            {ROLES.map((r) => (
              <option key={r} value={r}>
                {ROL_ETIKETI[r]}
              </option>
            ))}
          </select>
          <button
            type="button"
            className="dugme ikincil kucuk"
            onClick={() => void uyeCikar(owner.id, uye.eposta).then(reload, fail)}
          >
            Çıkar
          </button>
        </>
      ) : (
        <span className="paylasim-rol">{ROL_ETIKETI[uye.rol]}</span>
      )}
    </li>
  );
}

function InviteRow({
  owner,
  reload,
  fail,
}: {
  owner: Owner;
  reload(): void;
  fail(e: unknown): void;
}) {
  const { ist } = useEsitleme();
  const [eposta, setEposta] = useState('');
  const [rol, setRol] = useState<Rol>('muhasebeci');
  const roleId = useId();
  return (
    <>
      <div className="paylasim-davet-satiri">
        <input
          type="email"
          className="metin-alani"
          placeholder="Davet edilecek e-posta"
          aria-label={`${owner.name} için davet e-postası`}
          value={eposta}
          onChange={(e) => setEposta(e.target.value)}
        />
        <label htmlFor={roleId} className="gizli-etiket">
          Rol
        </label>
        <select
          id={roleId}
          title={ROL_ACIKLAMA[rol]}
          value={rol}
          onChange={(e) => setRol(e.target.value as Rol)}
        >
          {INVITABLE.map((r) => (
            <option key={r} value={r}>
              {ROL_ETIKETI[r]}
            </option>
          ))}
        </select>
        <button
          type="button"
          className="dugme kucuk"
          disabled={!eposta.includes('@')}
          onClick={() =>
            inviteMember(ist!, owner.id, eposta, rol).then(() => {
              setEposta('');
              reload();
            }, fail)
          }
        >
          Davet et
        </button>
      </div>
      <small className="paylasim-not">{`${ROL_ACIKLAMA[rol]}. Davet ettiğin kişi Pelundo'da bu e-postayla giriş yapınca, senin bir sonraki eşitlemende erişimi açılır.`}</small>
    </>
  );
}

function OwnerSection({ owner }: { owner: Owner }) {
  const { ist, rolOf, durum } = useEsitleme();
  const rol = rolOf(owner.id);
  const [uyeler, setUyeler] = useState<Uye[] | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [tur, setTur] = useState(0);
  const reload = () => setTur((n) => n + 1);
  const fail = (e: unknown) => setError(message(e));
  useEffect(() => {
    if (!ist || !rol) return;
    let live = true;
    listMembers(ist, owner.id).then(
      (list) => live && setUyeler(list),
      (e: unknown) => live && setError(message(e)),
    );
    return () => {
      live = false;
    };
  }, [ist, rol, owner.id, durum.son_esitleme, tur]);
  const headingId = useId();
  const admin = rol === 'sahip';
  return (
    <section className="paylasim-bolum paylasim-profil" aria-labelledby={headingId}>
      <div className="paylasim-profil-bas">
        <span
          className="paylasim-nokta"
          style={{ background: owner.color ?? 'var(--ink-3)' }}
          aria-hidden="true"
        />
        <h3 id={headingId}>{owner.name}</h3>
        <small>{rol ? `Rolün: ${ROL_ETIKETI[rol]}` : 'Eşitleniyor'}</small>
      </div>
      {rol && uyeler && (
        <ul className="paylasim-uyeler" aria-label={`${owner.name} üyeleri`}>
          {uyeler.map((u) => (
            <MemberRow
              key={u.eposta}
              owner={owner}
              uye={u}
              admin={admin}
              reload={reload}
              fail={fail}
            />
          ))}
        </ul>
      )}
      {rol && admin && <InviteRow owner={owner} reload={reload} fail={fail} />}
      <Failure text={error} />
    </section>
  );
}

function SharingOn() {
  const { hal, hata, bildirim, oturum, durum, davetler, simdiEsitle, cikis } = useEsitleme();
  const { ham } = useApp();
  const { error, run } = useAction();
  const status =
    hal === 'esitleniyor' ? 'Eşitleniyor…' : hal === 'hata' ? 'Eşitlenemedi' : 'Eşitlendi';
  const last = durum.son_esitleme
    ? ` · son eşitleme ${clock.format(new Date(durum.son_esitleme))}`
    : '';
  return (
    <>
      <section className="paylasim-bolum paylasim-durum" aria-labelledby="pay-durum">
        <div>
          <h3 id="pay-durum" className={`durum-${hal}`}>
            {status}
          </h3>
          <small>{(oturum?.kullanici.eposta ?? '') + last}</small>
          <Failure text={hata} />
          <Failure text={bildirim} />
          <Notices durum={durum} owners={ham.portfolio.owners ?? []} />
        </div>
        <button
          type="button"
          className="dugme ikincil kucuk"
          disabled={hal === 'esitleniyor'}
          onClick={simdiEsitle}
        >
          Şimdi eşitle
        </button>
      </section>
      {davetler.length > 0 && (
        <section className="paylasim-bolum" aria-labelledby="pay-davetler">
          <h3 id="pay-davetler">Davetler</h3>
          <ul className="paylasim-davetler">
            {davetler.map((d) => (
              <Invitation key={d.birim} davet={d} />
            ))}
          </ul>
        </section>
      )}
      {(ham.portfolio.owners ?? []).map((o) => (
        <OwnerSection key={o.id} owner={o} />
      ))}
      <Failure text={error} />
      <div className="paylasim-eylem">
        <button type="button" className="dugme ikincil" onClick={() => void run(cikis)}>
          Çıkış yap
        </button>
      </div>
    </>
  );
}

function Content() {
  const { yuklendi, oturum, durum } = useEsitleme();
  const [kod, setKod] = useState<string | null>(null);
  const [signingIn, setSigningIn] = useState(false);
  if (!yuklendi) return <p>Yükleniyor…</p>;
  if (kod) return <RecoveryShown code={kod} onDone={() => setKod(null)} />;
  if (!oturum || signingIn) return <SignIn onCode={setKod} onBusy={setSigningIn} />;
  if (!durum.kimlik) return <RecoveryEntry />;
  if (!durum.acik) return <TurnOn />;
  return <SharingOn />;
}

/** The `paylasim` layer: sign-in, the account recovery code, turning sharing on, members. */
export function SharingSheet(_: { katman: Katman }) {
  const { close } = useApp();
  return (
    <Modal
      title="Paylaşım ve eşitleme"
      variant="sheet"
      className="paylasim"
      onClose={close}
      footer={
        <button type="button" className="dugme ikincil" onClick={close}>
          Kapat
        </button>
      }
    >
      <Content />
    </Modal>
  );
}
