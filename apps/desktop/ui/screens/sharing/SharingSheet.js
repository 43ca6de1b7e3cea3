import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useEffect, useId, useRef, useState, } from 'react';
import { useEsitleme } from '../../app/sharing';
import { useApp } from '../../app/state';
import { ROL_ETIKETI, changeRole, describeInvitation, inviteMember, listMembers, } from '../../sync';
import { Modal } from '../kit';
import './sharing.css';
export const ROL_ACIKLAMA = {
    sahip: 'Her şey; üye davet eder ve çıkarır',
    duzenleyici: 'Kayıt ekler ve değiştirir, ekstre girer, ödendi işaretler',
    goruntuleyici: 'Yalnız görür',
    muhasebeci: 'Görür, ödendi işaretler; kayıt değiştiremez',
};
const ROLES = ['sahip', 'duzenleyici', 'goruntuleyici', 'muhasebeci'];
const INVITABLE = ['muhasebeci', 'duzenleyici', 'goruntuleyici'];
const UYE_DURUMU = {
    etkin: 'Etkin',
    davetli: 'Davet gönderildi',
    anahtar_bekliyor: 'Giriş yaptı, anahtar bekliyor',
};
const message = (e) => (e instanceof Error ? e.message : String(e));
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
    const [error, setError] = useState(null);
    const run = async (action) => {
        setBusy(true);
        setError(null);
        try {
            await action();
            return true;
        }
        catch (e) {
            setError(message(e));
            return false;
        }
        finally {
            setBusy(false);
        }
    };
    return { busy, error, run, setError };
}
function Failure({ text }) {
    return text ? (_jsx("p", { className: "paylasim-hata", role: "alert", children: text })) : null;
}
/** A labelled text input with an optional note under it. */
function Field({ label, note, onText, ...input }) {
    const id = useId();
    return (_jsxs("div", { className: "paylasim-alan", children: [_jsx("label", { htmlFor: id, children: label }), _jsx("input", { id: id, type: "text", className: "metin-alani", autoComplete: "off", spellCheck: false, ...input, onChange: (e) => onText(e.target.value) }), note && _jsx("small", { children: note })] }));
}
function SignIn({ onCode, onBusy, }) {
    const { kodGonder, girisYap } = useEsitleme();
    const [eposta, setEposta] = useState('');
    const [kod, setKod] = useState('');
    const [sent, setSent] = useState(false);
    const { busy, error, run, setError } = useAction();
    const codeField = useRef(null);
    useEffect(() => {
        if (sent)
            codeField.current?.focus();
    }, [sent]);
    const canSignIn = kod.trim().length >= 6 || kod.includes('token=');
    return (_jsxs("section", { className: "paylasim-bolum", "aria-label": "Giri\u015F", children: [_jsx("p", { children: "Verini ba\u015Fka cihazlarla e\u015Fitlemek ve muhasebecin ya da orta\u011F\u0131nla payla\u015Fmak i\u00E7in giri\u015F yap. \u015Eifre yok; e-postana gelen kodu yazars\u0131n. Verin sunucuda \u015Fifreli durur; sunucu ve biz okuyamay\u0131z." }), _jsx(Field, { label: "E-posta", type: "email", placeholder: "muhasebe@atlaslojistik.com.tr", autoComplete: "email", value: eposta, disabled: sent, onText: setEposta }), !sent ? (_jsx("div", { className: "paylasim-eylem", children: _jsx("button", { type: "button", className: "dugme", disabled: busy || !eposta.includes('@'), onClick: () => void run(() => kodGonder(eposta)).then((ok) => ok && setSent(true)), children: "Kod g\u00F6nder" }) })) : (_jsxs(_Fragment, { children: [_jsx(Field, { label: "E-postana gelen kod ya da giri\u015F ba\u011Flant\u0131s\u0131", note: 'E-postada kod yerine "Sign in" bağlantısı varsa bağlantıya sağ tıkla, "Bağlantı adresini kopyala" de ve buraya yapıştır.', ref: codeField, placeholder: "123456 ya da ba\u011Flant\u0131y\u0131 yap\u0131\u015Ft\u0131r", autoComplete: "one-time-code", value: kod, onText: setKod }), _jsxs("div", { className: "paylasim-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => {
                                    setSent(false);
                                    setKod('');
                                    setError(null);
                                }, children: "E-postay\u0131 de\u011Fi\u015Ftir" }), _jsx("button", { type: "button", className: "dugme", disabled: busy || !canSignIn, onClick: () => void run(async () => {
                                    // Signed in but not yet prepared: this section stays until the identity is.
                                    onBusy(true);
                                    try {
                                        onCode((await girisYap(eposta, kod)).kurtarmaKodu ?? null);
                                    }
                                    finally {
                                        onBusy(false);
                                    }
                                }), children: "Giri\u015F yap" })] })] })), _jsx(Failure, { text: error })] }));
}
function RecoveryShown({ code, onDone }) {
    return (_jsxs("section", { className: "paylasim-bolum", "aria-labelledby": "pay-kod-baslik", children: [_jsx("h3", { id: "pay-kod-baslik", children: "Hesap kurtarma kodun" }), _jsx("p", { children: "Ba\u015Fka bir bilgisayarda ya da telefonda giri\u015F yapt\u0131\u011F\u0131nda \u015Fifreli verini bu kodla a\u00E7ars\u0131n. Bir k\u00E2\u011F\u0131da ya da parola y\u00F6neticine yaz; bir daha g\u00F6sterilmez. Kaybedersen e\u015Fitlenmi\u015F veriyi yeni cihazda a\u00E7amazs\u0131n (bu bilgisayardaki veri etkilenmez)." }), _jsx("p", { className: "paylasim-kod", children: code }), _jsx("div", { className: "paylasim-eylem", children: _jsx("button", { type: "button", className: "dugme", onClick: onDone, children: "Kaydettim" }) })] }));
}
function RecoveryEntry() {
    const { kurtarmaKoduylaAc, cikis } = useEsitleme();
    const [kod, setKod] = useState('');
    const { busy, error, run } = useAction();
    const enough = kod.replace(/[^A-Za-z0-9]/g, '').length >= 24;
    return (_jsxs("section", { className: "paylasim-bolum", "aria-labelledby": "pay-kurtarma-baslik", children: [_jsx("h3", { id: "pay-kurtarma-baslik", children: "Hesap kurtarma kodu" }), _jsx("p", { children: "Bu hesap ba\u015Fka bir cihazda a\u00E7\u0131lm\u0131\u015F. \u015Eifreli veriyi bu bilgisayarda a\u00E7mak i\u00E7in hesap kurtarma kodunu yaz." }), _jsx(Field, { label: "Kurtarma kodu", className: "metin-alani kod-alani", placeholder: "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX", value: kod, onText: setKod }), _jsx(Failure, { text: error }), _jsxs("div", { className: "paylasim-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => void run(cikis), children: "\u00C7\u0131k\u0131\u015F yap" }), _jsx("button", { type: "button", className: "dugme", disabled: busy || !enough, onClick: () => void run(() => kurtarmaKoduylaAc(kod)), children: "A\u00E7" })] })] }));
}
function TurnOn() {
    const { oturum, paylasimiBaslat, cikis } = useEsitleme();
    const { ham } = useApp();
    const { busy, error, run } = useAction();
    const count = ham.portfolio.owners?.length || 1;
    return (_jsxs("section", { className: "paylasim-bolum", "aria-labelledby": "pay-ac-baslik", children: [_jsx("p", { children: `${oturum?.kullanici.eposta ?? ''} olarak giriş yaptın.` }), _jsx("h3", { id: "pay-ac-baslik", children: "E\u015Fitlemeyi ve payla\u015F\u0131m\u0131 a\u00E7" }), _jsx("p", { children: `Verin şifrelenip sunucuya gönderilir; diğer cihazların ve davet ettiğin kişiler aynı veriyi görür. Her profil (${count}) ayrı paylaşılır: muhasebecini yalnız şirket profillerine davet edersen kişisel kartlarını görmez.` }), _jsx(Failure, { text: error }), _jsxs("div", { className: "paylasim-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => void run(cikis), children: "\u00C7\u0131k\u0131\u015F yap" }), _jsx("button", { type: "button", className: "dugme", disabled: busy, onClick: () => void run(paylasimiBaslat), children: "E\u015Fitlemeyi a\u00E7" })] })] }));
}
function Invitation({ davet }) {
    const { ist, durum, kabulEt, reddet } = useEsitleme();
    const [ayrinti, setAyrinti] = useState(null);
    const { busy, error, run } = useAction();
    useEffect(() => {
        if (!ist)
            return;
        let live = true;
        void describeInvitation(ist, durum, davet).then((d) => live && setAyrinti(d), () => undefined);
        return () => {
            live = false;
        };
        // Described once per invitation.
        // eslint-disable-next-line react-hooks/exhaustive-deps
    }, [ist, davet.birim]);
    const kim = ayrinti?.davet_eden_eposta ?? 'Bir kullanıcı';
    const profil = ayrinti?.profil ? `"${ayrinti.profil}" profiline` : 'bir profile';
    return (_jsxs("li", { className: "paylasim-davet", children: [_jsx("p", { children: `${kim} seni ${profil} ${ROL_ETIKETI[davet.rol]} olarak davet etti. Kabul edersen bu profilin kayıtları verine eklenir.` }), _jsxs("div", { className: "paylasim-eylem", children: [_jsx("button", { type: "button", className: "dugme ikincil", disabled: busy, onClick: () => void run(() => reddet(davet.birim)), children: "Reddet" }), _jsx("button", { type: "button", className: "dugme", disabled: busy, onClick: () => void run(() => kabulEt(davet.birim)), children: "Kabul et" })] }), _jsx(Failure, { text: error })] }));
}
function MemberRow({ owner, uye, admin, reload, fail, }) {
    const { ist, uyeCikar } = useEsitleme();
    const manage = admin && !uye.ben;
    return (_jsxs("li", { className: "paylasim-uye", children: [_jsxs("span", { className: "satir-metin", children: [_jsx("span", { className: "satir-ad", children: uye.eposta + (uye.ben ? ' (sen)' : '') }), _jsx("small", { children: UYE_DURUMU[uye.durum] })] }), manage ? (_jsxs(_Fragment, { children: [_jsx("select", { "aria-label": `${uye.eposta} rolü`, value: uye.rol, onChange: (e) => {
                            changeRole(ist, owner.id, uye.eposta, e.target.value).then(reload, fail);
                        }, children: ROLES.map((r) => (_jsx("option", { value: r, children: ROL_ETIKETI[r] }, r))) }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", onClick: () => void uyeCikar(owner.id, uye.eposta).then(reload, fail), children: "\u00C7\u0131kar" })] })) : (_jsx("span", { className: "paylasim-rol", children: ROL_ETIKETI[uye.rol] }))] }));
}
function InviteRow({ owner, reload, fail, }) {
    const { ist } = useEsitleme();
    const [eposta, setEposta] = useState('');
    const [rol, setRol] = useState('muhasebeci');
    const roleId = useId();
    return (_jsxs(_Fragment, { children: [_jsxs("div", { className: "paylasim-davet-satiri", children: [_jsx("input", { type: "email", className: "metin-alani", placeholder: "Davet edilecek e-posta", "aria-label": `${owner.name} için davet e-postası`, value: eposta, onChange: (e) => setEposta(e.target.value) }), _jsx("label", { htmlFor: roleId, className: "gizli-etiket", children: "Rol" }), _jsx("select", { id: roleId, title: ROL_ACIKLAMA[rol], value: rol, onChange: (e) => setRol(e.target.value), children: INVITABLE.map((r) => (_jsx("option", { value: r, children: ROL_ETIKETI[r] }, r))) }), _jsx("button", { type: "button", className: "dugme kucuk", disabled: !eposta.includes('@'), onClick: () => inviteMember(ist, owner.id, eposta, rol).then(() => {
                            setEposta('');
                            reload();
                        }, fail), children: "Davet et" })] }), _jsx("small", { className: "paylasim-not", children: `${ROL_ACIKLAMA[rol]}. Davet ettiğin kişi Pelundo'da bu e-postayla giriş yapınca, senin bir sonraki eşitlemende erişimi açılır.` })] }));
}
function OwnerSection({ owner }) {
    const { ist, rolOf, durum } = useEsitleme();
    const rol = rolOf(owner.id);
    const [uyeler, setUyeler] = useState(null);
    const [error, setError] = useState(null);
    const [tur, setTur] = useState(0);
    const reload = () => setTur((n) => n + 1);
    const fail = (e) => setError(message(e));
    useEffect(() => {
        if (!ist || !rol)
            return;
        let live = true;
        listMembers(ist, owner.id).then((list) => live && setUyeler(list), (e) => live && setError(message(e)));
        return () => {
            live = false;
        };
    }, [ist, rol, owner.id, durum.son_esitleme, tur]);
    const headingId = useId();
    const admin = rol === 'sahip';
    return (_jsxs("section", { className: "paylasim-bolum paylasim-profil", "aria-labelledby": headingId, children: [_jsxs("div", { className: "paylasim-profil-bas", children: [_jsx("span", { className: "paylasim-nokta", style: { background: owner.color ?? 'var(--ink-3)' }, "aria-hidden": "true" }), _jsx("h3", { id: headingId, children: owner.name }), _jsx("small", { children: rol ? `Rolün: ${ROL_ETIKETI[rol]}` : 'Eşitleniyor' })] }), rol && uyeler && (_jsx("ul", { className: "paylasim-uyeler", "aria-label": `${owner.name} üyeleri`, children: uyeler.map((u) => (_jsx(MemberRow, { owner: owner, uye: u, admin: admin, reload: reload, fail: fail }, u.eposta))) })), rol && admin && _jsx(InviteRow, { owner: owner, reload: reload, fail: fail }), _jsx(Failure, { text: error })] }));
}
function SharingOn() {
    const { hal, hata, oturum, durum, davetler, simdiEsitle, cikis } = useEsitleme();
    const { ham } = useApp();
    const { error, run } = useAction();
    const status = hal === 'esitleniyor' ? 'Eşitleniyor…' : hal === 'hata' ? 'Eşitlenemedi' : 'Eşitlendi';
    const last = durum.son_esitleme
        ? ` · son eşitleme ${clock.format(new Date(durum.son_esitleme))}`
        : '';
    return (_jsxs(_Fragment, { children: [_jsxs("section", { className: "paylasim-bolum paylasim-durum", "aria-labelledby": "pay-durum", children: [_jsxs("div", { children: [_jsx("h3", { id: "pay-durum", className: `durum-${hal}`, children: status }), _jsx("small", { children: (oturum?.kullanici.eposta ?? '') + last }), _jsx(Failure, { text: hata })] }), _jsx("button", { type: "button", className: "dugme ikincil kucuk", disabled: hal === 'esitleniyor', onClick: simdiEsitle, children: "\u015Eimdi e\u015Fitle" })] }), davetler.length > 0 && (_jsxs("section", { className: "paylasim-bolum", "aria-labelledby": "pay-davetler", children: [_jsx("h3", { id: "pay-davetler", children: "Davetler" }), _jsx("ul", { className: "paylasim-davetler", children: davetler.map((d) => (_jsx(Invitation, { davet: d }, d.birim))) })] })), (ham.portfolio.owners ?? []).map((o) => (_jsx(OwnerSection, { owner: o }, o.id))), _jsx(Failure, { text: error }), _jsx("div", { className: "paylasim-eylem", children: _jsx("button", { type: "button", className: "dugme ikincil", onClick: () => void run(cikis), children: "\u00C7\u0131k\u0131\u015F yap" }) })] }));
}
function Content() {
    const { yuklendi, oturum, durum } = useEsitleme();
    const [kod, setKod] = useState(null);
    const [signingIn, setSigningIn] = useState(false);
    if (!yuklendi)
        return _jsx("p", { children: "Y\u00FCkleniyor\u2026" });
    if (kod)
        return _jsx(RecoveryShown, { code: kod, onDone: () => setKod(null) });
    if (!oturum || signingIn)
        return _jsx(SignIn, { onCode: setKod, onBusy: setSigningIn });
    if (!durum.kimlik)
        return _jsx(RecoveryEntry, {});
    if (!durum.acik)
        return _jsx(TurnOn, {});
    return _jsx(SharingOn, {});
}
/** The `paylasim` layer: sign-in, the account recovery code, turning sharing on, members. */
export function SharingSheet(_) {
    const { close } = useApp();
    return (_jsx(Modal, { title: "Payla\u015F\u0131m ve e\u015Fitleme", variant: "sheet", className: "paylasim", onClose: close, footer: _jsx("button", { type: "button", className: "dugme ikincil", onClick: close, children: "Kapat" }), children: _jsx(Content, {}) }));
}
