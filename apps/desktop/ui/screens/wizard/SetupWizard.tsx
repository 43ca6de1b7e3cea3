import { useMemo, useState, type ReactNode } from 'react';
import { useApp, type Katman } from '../../app/state';
import { DESKTOP_KIND } from '../../app/host';
import { activeOwners, OWNER_PALETTE } from '../../engine';
import { Icon, Modal, OwnerBadge, Swatches, type AnyIconName } from '../kit';
import { confirmRecoveryKeySaved, errorTextForm, revealKey } from '../settings/hostFiles';
import { useAddOwner } from '../settings/Profiles';
import { useLayers } from '../shell/layerRegistry';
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

function heading(step: number): [string, string] {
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
  ][step] as [string, string];
}

function Tile({ icon, title, text }: { icon: AnyIconName; title: string; text: string }) {
  return (
    <li className="sihirbaz-kutucuk">
      <span className="sihirbaz-simge" aria-hidden="true">
        <Icon name={icon} size={20} />
      </span>
      <strong>{title}</strong>
      <span className="soluk">{text}</span>
    </li>
  );
}

function Welcome() {
  const { open } = useApp();
  const layers = useLayers();
  return (
    <>
      <ul className="sihirbaz-kutucuklar">
        <Tile
          icon="card"
          title="Hangi kartla harcamalı?"
          text="Tutarı yaz, en geç ödeyeceğin kartı söyleyelim. Kesim ve son ödeme günleri hesapta."
        />
        <Tile
          icon="repeat"
          title="Bütün ödemeler tek takvimde"
          text="Kartlar, krediler, düzenli ödemeler, çekler. Tatile denk gelen vade iş gününe kayar."
        />
        <Tile
          icon="receipt"
          title="Son ödemeyi kaçırma"
          text="Geciken ödeme ve beklenen ekstreler Bugün ekranında. Ödendi tek dokunuş."
        />
      </ul>
      <p className="soluk">Verin yalnız bu bilgisayarda, şifreli durur. Hesap açman gerekmez.</p>
      {layers.has('tur') && (
        <button
          type="button"
          className="bag"
          onClick={() => open({ type: 'tur', geri: { type: 'sihirbaz' } })}
        >
          Önce kısa bir tur: Pelundo nasıl kullanılır? ›
        </button>
      )}
    </>
  );
}

function OwnersStep() {
  const { data } = useApp();
  const owners = useMemo(() => activeOwners(data.portfolio), [data]);
  const addNamed = useAddOwner();
  const [name, setName] = useState('');
  const [color, setColor] = useState<string>(OWNER_PALETTE[1]);
  const add = () => {
    if (addNamed(name, color)) setName('');
  };
  return (
    <>
      <ul className="sihirbaz-profiller">
        {owners.map((o) => (
          <li key={o.id}>
            <OwnerBadge owner={o} />
            {o.name}
          </li>
        ))}
      </ul>
      <div className="sihirbaz-ekle">
        <input
          className="metin-alani"
          aria-label="Profil adı"
          placeholder="Örn. Atlas Lojistik"
          maxLength={40}
          value={name}
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') add();
          }}
        />
        <Swatches value={color} onChange={setColor} />
        <button type="button" className="dugme" disabled={!name.trim()} onClick={add}>
          Ekle
        </button>
      </div>
    </>
  );
}

function CardsStep() {
  const { data, open } = useApp();
  const layers = useLayers();
  const cards = data.portfolio.cards?.length ?? 0;
  return (
    <>
      {layers.has('import') && (
        <button
          type="button"
          className="sihirbaz-kutucuk dugmeli"
          onClick={() => open({ type: 'import', geri: { type: 'sihirbaz' } })}
        >
          <span className="sihirbaz-simge" aria-hidden="true">
            <Icon name="upload" size={20} />
          </span>
          <strong>Excel'den ya da eski Tessarin'den getir</strong>
          <span className="soluk">CSV tablosu ya da eski uygulamanın JSON dosyası</span>
        </button>
      )}
      {cards > 0 && <p>{`${cards} kart ekli. Yenilerini aşağıdan ekleyebilirsin.`}</p>}
      <CardTable />
    </>
  );
}

function StatementsStep() {
  const { data } = useApp();
  if (!data.portfolio.cards?.length)
    return <p className="ayar-bos">Önce kart ekle; sonra ekstreleri buradan girersin.</p>;
  return <StatementTable />;
}

const KINDS: { kind: string; icon: AnyIconName; title: string; line: string }[] = [
  { kind: 'loan', icon: 'bank', title: 'Kredi', line: 'Taksitli banka kredisi' },
  { kind: 'installment', icon: 'stack', title: 'Taksit', line: 'Taksitli alışveriş' },
  { kind: 'recurring', icon: 'repeat', title: 'Düzenli ödeme', line: 'Kira, fatura, abonelik' },
  { kind: 'cheque', icon: 'receipt', title: 'Çek / Senet', line: 'Verilen çek ve senetler' },
  { kind: 'personal_debt', icon: 'people', title: 'Kişiye borç', line: 'TL, döviz ya da altın' },
  { kind: 'overdraft', icon: 'wallet', title: 'Hesap (KMH)', line: 'Ek hesap' },
];

function OthersStep({ go }: { go(step: number): void }) {
  const { open } = useApp();
  const layers = useLayers();
  return (
    <ul className="sihirbaz-kutucuklar alti">
      {KINDS.map((k) => (
        <li key={k.kind}>
          <button
            type="button"
            className="sihirbaz-kutucuk dugmeli"
            onClick={() => {
              writeSetup({ adim: LAST });
              if (layers.has('add-form')) open({ type: 'add-form', kind: k.kind });
              else go(LAST);
            }}
          >
            <span className="sihirbaz-simge" aria-hidden="true">
              <Icon name={k.icon} size={20} />
            </span>
            <strong>{k.title}</strong>
            <span className="soluk">{k.line}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}

function RecoveryStep() {
  const { store } = useApp();
  const [key, setKey] = useState<string | null>(null);
  const [result, setResult] = useState<string | null>(null);
  const desktop = store.kind === DESKTOP_KIND;
  const reveal = async () => {
    setResult(null);
    const text = await revealKey();
    if (text === null)
      setResult('Kurtarma anahtarı daha önce saklanmış; güvenlik için bir daha gösterilmiyor.');
    else setKey(text);
  };
  const confirm = async () => {
    try {
      await confirmRecoveryKeySaved();
      setKey(null);
      setResult('Kurtarma anahtarı saklandı olarak işaretlendi.');
    } catch (e) {
      setResult(errorTextForm(e));
    }
  };
  return (
    <>
      {desktop ? (
        key ? (
          <div className="sihirbaz-anahtar">
            <p className="anahtar-metni">{key}</p>
            <p className="soluk">
              Bir kâğıda ya da parola yöneticine yaz. "Kaydettim" dediğinde bu bilgisayardan silinir
              ve bir daha gösterilmez.
            </p>
            <button type="button" className="dugme" onClick={() => void confirm()}>
              Kaydettim
            </button>
          </div>
        ) : (
          <button type="button" className="dugme" onClick={() => void reveal()}>
            Kurtarma anahtarını göster
          </button>
        )
      ) : (
        <p>
          Kurtarma anahtarı masaüstü uygulamasında gösterilir; bu tarayıcı önizlemesi örnek veriyle
          açık.
        </p>
      )}
      {result && <p role="status">{result}</p>}
      <p className="soluk">
        Ayarlar'dan şifreli yedek de alabilirsin. Bitir'e basınca Bugün ekranına geçersin.
      </p>
    </>
  );
}

/** The `sihirbaz` layer: six steps, resumed at the stored one. */
export function SetupWizard(_: { katman: Katman }) {
  const { close } = useApp();
  const [step, setStep] = useState(() => Math.min(Math.max(0, Math.trunc(readSetup().adim)), LAST));
  const go = (next: number) => {
    setStep(next);
    writeSetup({ adim: next });
  };
  const finish = () => {
    writeSetup({ bitti: true, adim: 0 });
    close();
  };
  const [title, line] = heading(step);
  const body: ReactNode = [
    <Welcome key={0} />,
    <OwnersStep key={1} />,
    <CardsStep key={2} />,
    <StatementsStep key={3} />,
    <OthersStep key={4} go={go} />,
    <RecoveryStep key={5} />,
  ][step];
  return (
    <Modal
      key={step}
      title={title}
      className="sihirbaz"
      onClose={close}
      footer={
        <>
          {step > 0 && (
            <button type="button" className="dugme ikincil" onClick={() => go(step - 1)}>
              Geri
            </button>
          )}
          <span className="sihirbaz-ilerleme">{`${step + 1} / ${STEP_NAMES.length}`}</span>
          {step === LAST ? (
            <button type="button" className="dugme" onClick={finish}>
              Bitir
            </button>
          ) : (
            <button type="button" className="dugme" onClick={() => go(step + 1)}>
              {step === 0 ? 'Başlayalım' : 'İleri'}
            </button>
          )}
        </>
      }
    >
      <div className="sihirbaz-ust">
        <ol aria-label="Adımlar" className="sihirbaz-adimlar">
          {STEP_NAMES.map((name, i) => (
            <li key={name}>
              <button
                type="button"
                aria-current={i === step ? 'step' : undefined}
                className={i < step ? 'gecti' : undefined}
                onClick={() => go(i)}
              >
                <span className="adim-no" aria-hidden={i < step || undefined}>
                  {i < step ? '✓' : i + 1}
                </span>
                <span className="adim-ad">{name}</span>
              </button>
            </li>
          ))}
        </ol>
        <button type="button" className="bag" onClick={close}>
          Sonra devam et
        </button>
      </div>
      <p className="sihirbaz-satir soluk">{line}</p>
      {body}
    </Modal>
  );
}
