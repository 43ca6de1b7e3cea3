import { jsx as _jsx, jsxs as _jsxs, Fragment as _Fragment } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import { DESKTOP_KIND } from '../../app/host';
import { activeOwners, OWNER_PALETTE } from '../../engine';
import { Icon, Modal, OwnerBadge, Swatches } from '../kit';
import { confirmRecoveryKeySaved, errorTextForm, revealKey } from '../settings/hostFiles';
import { useAddOwner } from '../settings/Profiles';
import { hasLayer } from '../shell/layers';
import { platformPhrases } from '../shell/platform';
import { readSetup, writeSetup } from '../shell/setup';
import { CardTable } from './CardTable';
import { StatementTable } from './StatementTable';
import './wizard.css';
const STEP_NAMES = [
    'Hoş geldin',
    'Profiller',
    'Kartlar',
    'Son ekstreler',
    'Diğer borçlar',
    'Güvenlik',
];
const LAST = STEP_NAMES.length - 1;
function heading(step) {
    const p = platformPhrases();
    return [
        [
            "Pelundo'ya hoş geldin",
            'Birkaç dakikada kartlarını ve borçlarını ekleyelim. İstediğin adımı atlayabilirsin; sonra kaldığın yerden devam edersin.',
        ],
        [
            'Kartların kimin adına?',
            'Kendi kartların dışında şirket ya da aile kartları da tutuyorsan her birini bir profil olarak ekle. Tek başına kullanıyorsan bu adımı geç.',
        ],
        [
            'Kartlarını ekle',
            'Her satır bir kart. Tab ile ilerle; kart numarasının tamamı değil, yalnız son 4 hanesi.',
        ],
        [
            'Son ekstreler',
            'Kartın son ekstresindeki dönem borcunu yaz; asgari boşsa tahmin edilir. Böylece vadeler ve kullanılabilir limit hemen hesaplanır.',
        ],
        [
            'Kartlar dışında borcun var mı?',
            'İstersen şimdi, istersen sonra. Birini seçince formu açarız; işin bitince Bugün ekranındaki İlk adımlar kartından kuruluma dönersin.',
        ],
        [
            'Kurtarma anahtarını sakla',
            `Verin bu bilgisayarda şifreli duruyor ve ${p.anahtarYeri} bağlı. Bilgisayar değişirse ya da ${p.sistem} yeniden kurulursa veriyi kurtarma anahtarıyla açarsın.`,
        ],
    ][step];
}
function Tile({ icon, title, text }) {
    return (_jsxs("li", { className: "sihirbaz-kutucuk", children: [_jsx("span", { className: "sihirbaz-simge", "aria-hidden": "true", children: _jsx(Icon, { name: icon, size: 20 }) }), _jsx("strong", { children: title }), _jsx("span", { className: "soluk", children: text })] }));
}
function Welcome() {
    const { open } = useApp();
    return (_jsxs(_Fragment, { children: [_jsxs("ul", { className: "sihirbaz-kutucuklar", children: [_jsx(Tile, { icon: "card", title: "Hangi kartla harcamal\u0131?", text: "Tutar\u0131 yaz, en ge\u00E7 \u00F6deyece\u011Fin kart\u0131 s\u00F6yleyelim. Kesim ve son \u00F6deme g\u00FCnleri hesapta." }), _jsx(Tile, { icon: "repeat", title: "B\u00FCt\u00FCn \u00F6demeler tek takvimde", text: "Kartlar, krediler, d\u00FCzenli \u00F6demeler, \u00E7ekler. Tatile denk gelen vade i\u015F g\u00FCn\u00FCne kayar." }), _jsx(Tile, { icon: "receipt", title: "Son \u00F6demeyi ka\u00E7\u0131rma", text: "Geciken \u00F6deme ve beklenen ekstreler Bug\u00FCn ekran\u0131nda. \u00D6dendi tek dokunu\u015F." })] }), _jsx("p", { className: "soluk", children: "Verin yaln\u0131z bu bilgisayarda, \u015Fifreli durur. Hesap a\u00E7man gerekmez." }), hasLayer('tur') && (_jsx("button", { type: "button", className: "bag", onClick: () => open({ type: 'tur', geri: { type: 'sihirbaz' } }), children: "\u00D6nce k\u0131sa bir tur: Pelundo nas\u0131l kullan\u0131l\u0131r? \u203A" }))] }));
}
function OwnersStep() {
    const { data } = useApp();
    const owners = useMemo(() => activeOwners(data.portfolio), [data]);
    const addNamed = useAddOwner();
    const [name, setName] = useState('');
    const [color, setColor] = useState(OWNER_PALETTE[1]);
    const add = () => {
        if (addNamed(name, color))
            setName('');
    };
    return (_jsxs(_Fragment, { children: [_jsx("ul", { className: "sihirbaz-profiller", children: owners.map((o) => (_jsxs("li", { children: [_jsx(OwnerBadge, { owner: o }), o.name] }, o.id))) }), _jsxs("div", { className: "sihirbaz-ekle", children: [_jsx("input", { className: "metin-alani", "aria-label": "Profil ad\u0131", placeholder: "\u00D6rn. Atlas Lojistik", maxLength: 40, value: name, onChange: (e) => setName(e.target.value), onKeyDown: (e) => {
                            if (e.key === 'Enter')
                                add();
                        } }), _jsx(Swatches, { value: color, onChange: setColor }), _jsx("button", { type: "button", className: "dugme", disabled: !name.trim(), onClick: add, children: "Ekle" })] })] }));
}
function CardsStep() {
    const { data, open } = useApp();
    const cards = data.portfolio.cards?.length ?? 0;
    return (_jsxs(_Fragment, { children: [hasLayer('import') && (_jsxs("button", { type: "button", className: "sihirbaz-kutucuk dugmeli", onClick: () => open({ type: 'import', geri: { type: 'sihirbaz' } }), children: [_jsx("span", { className: "sihirbaz-simge", "aria-hidden": "true", children: _jsx(Icon, { name: "upload", size: 20 }) }), _jsx("strong", { children: "Excel'den ya da eski Tessarin'den getir" }), _jsx("span", { className: "soluk", children: "CSV tablosu ya da eski uygulaman\u0131n JSON dosyas\u0131" })] })), cards > 0 && _jsx("p", { children: `${cards} kart ekli. Yenilerini aşağıdan ekleyebilirsin.` }), _jsx(CardTable, {})] }));
}
function StatementsStep() {
    const { data } = useApp();
    if (!data.portfolio.cards?.length)
        return _jsx("p", { className: "ayar-bos", children: "\u00D6nce kart ekle; sonra ekstreleri buradan girersin." });
    return _jsx(StatementTable, {});
}
const KINDS = [
    { kind: 'loan', icon: 'bank', title: 'Kredi', line: 'Taksitli banka kredisi' },
    { kind: 'installment', icon: 'stack', title: 'Taksit', line: 'Taksitli alışveriş' },
    { kind: 'recurring', icon: 'repeat', title: 'Düzenli ödeme', line: 'Kira, fatura, abonelik' },
    { kind: 'cheque', icon: 'receipt', title: 'Çek / Senet', line: 'Verilen çek ve senetler' },
    { kind: 'personal_debt', icon: 'people', title: 'Kişiye borç', line: 'TL, döviz ya da altın' },
    { kind: 'overdraft', icon: 'wallet', title: 'Hesap (KMH)', line: 'Ek hesap' },
];
function OthersStep({ go }) {
    const { open } = useApp();
    return (_jsx("ul", { className: "sihirbaz-kutucuklar alti", children: KINDS.map((k) => (_jsx("li", { children: _jsxs("button", { type: "button", className: "sihirbaz-kutucuk dugmeli", onClick: () => {
                    writeSetup({ adim: LAST });
                    if (hasLayer('add-form'))
                        open({ type: 'add-form', kind: k.kind });
                    else
                        go(LAST);
                }, children: [_jsx("span", { className: "sihirbaz-simge", "aria-hidden": "true", children: _jsx(Icon, { name: k.icon, size: 20 }) }), _jsx("strong", { children: k.title }), _jsx("span", { className: "soluk", children: k.line })] }) }, k.kind))) }));
}
function RecoveryStep() {
    const { store } = useApp();
    const [key, setKey] = useState(null);
    const [result, setResult] = useState(null);
    const desktop = store.kind === DESKTOP_KIND;
    const reveal = async () => {
        setResult(null);
        const text = await revealKey();
        if (text === null)
            setResult('Kurtarma anahtarı daha önce saklanmış; güvenlik için bir daha gösterilmiyor.');
        else
            setKey(text);
    };
    const confirm = async () => {
        try {
            await confirmRecoveryKeySaved();
            setKey(null);
            setResult('Kurtarma anahtarı saklandı olarak işaretlendi.');
        }
        catch (e) {
            setResult(errorTextForm(e));
        }
    };
    return (_jsxs(_Fragment, { children: [desktop ? (key ? (_jsxs("div", { className: "sihirbaz-anahtar", children: [_jsx("p", { className: "anahtar-metni", children: key }), _jsx("p", { className: "soluk", children: "Bir k\u00E2\u011F\u0131da ya da parola y\u00F6neticine yaz. \"Kaydettim\" dedi\u011Finde bu bilgisayardan silinir ve bir daha g\u00F6sterilmez." }), _jsx("button", { type: "button", className: "dugme", onClick: () => void confirm(), children: "Kaydettim" })] })) : (_jsx("button", { type: "button", className: "dugme", onClick: () => void reveal(), children: "Kurtarma anahtar\u0131n\u0131 g\u00F6ster" }))) : (_jsx("p", { children: "Kurtarma anahtar\u0131 masa\u00FCst\u00FC uygulamas\u0131nda g\u00F6sterilir; bu taray\u0131c\u0131 \u00F6nizlemesi \u00F6rnek veriyle a\u00E7\u0131k." })), result && _jsx("p", { role: "status", children: result }), _jsx("p", { className: "soluk", children: "Ayarlar'dan \u015Fifreli yedek de alabilirsin. Bitir'e bas\u0131nca Bug\u00FCn ekran\u0131na ge\u00E7ersin." })] }));
}
/** The `sihirbaz` layer: six steps, resumed at the stored one. */
export function SetupWizard(_) {
    const { close } = useApp();
    const [step, setStep] = useState(() => Math.min(Math.max(0, Math.trunc(readSetup().adim)), LAST));
    const go = (next) => {
        setStep(next);
        writeSetup({ adim: next });
    };
    const finish = () => {
        writeSetup({ bitti: true, adim: 0 });
        close();
    };
    const [title, line] = heading(step);
    const body = [
        _jsx(Welcome, {}, 0),
        _jsx(OwnersStep, {}, 1),
        _jsx(CardsStep, {}, 2),
        _jsx(StatementsStep, {}, 3),
        _jsx(OthersStep, { go: go }, 4),
        _jsx(RecoveryStep, {}, 5),
    ][step];
    return (_jsxs(Modal, { title: title, className: "sihirbaz", onClose: close, footer: _jsxs(_Fragment, { children: [step > 0 && (_jsx("button", { type: "button", className: "dugme ikincil", onClick: () => go(step - 1), children: "Geri" })), _jsx("span", { className: "sihirbaz-ilerleme", children: `${step + 1} / ${STEP_NAMES.length}` }), step === LAST ? (_jsx("button", { type: "button", className: "dugme", onClick: finish, children: "Bitir" })) : (_jsx("button", { type: "button", className: "dugme", onClick: () => go(step + 1), children: step === 0 ? 'Başlayalım' : 'İleri' }))] }), children: [_jsxs("div", { className: "sihirbaz-ust", children: [_jsx("ol", { "aria-label": "Ad\u0131mlar", className: "sihirbaz-adimlar", children: STEP_NAMES.map((name, i) => (_jsx("li", { children: _jsxs("button", { type: "button", "aria-current": i === step ? 'step' : undefined, className: i < step ? 'gecti' : undefined, onClick: () => go(i), children: [_jsx("span", { className: "adim-no", "aria-hidden": i < step || undefined, children: i < step ? '✓' : i + 1 }), _jsx("span", { className: "adim-ad", children: name })] }) }, name))) }), _jsx("button", { type: "button", className: "bag", onClick: close, children: "Sonra devam et" })] }), _jsx("p", { className: "sihirbaz-satir soluk", children: line }), body] }, step));
}
