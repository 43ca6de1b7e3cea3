import { useApp, type Katman } from '../../app/state';
import { Icon, Modal, type AnyIconName } from '../kit';
import './forms.css';

const TILES: readonly { kind: string; title: string; line: string; icon: AnyIconName }[] = [
  { kind: 'card', title: 'Kart', line: 'Kredi kartı', icon: 'card' },
  { kind: 'overdraft', title: 'Hesap (KMH)', line: 'Ek hesap, faiz tahsili', icon: 'wallet' },
  { kind: 'loan', title: 'Kredi', line: 'Taksitli banka kredisi', icon: 'bank' },
  { kind: 'installment', title: 'Taksit', line: 'Taksitli alışveriş', icon: 'stack' },
  { kind: 'cheque', title: 'Çek / Senet', line: 'Verilen çek ve senetler', icon: 'receipt' },
  { kind: 'recurring', title: 'Düzenli ödeme', line: 'Kira, fatura, abonelik', icon: 'repeat' },
  { kind: 'personal_debt', title: 'Kişiye borç', line: 'TL, döviz ya da altın', icon: 'people' },
  { kind: 'excel', title: "Excel'den aktar", line: 'Listeni toplu taşı', icon: 'upload' },
];

/** The `add` layer: "Ne eklemek istersin?". */
export function AddChooser({ katman }: { katman: Katman }) {
  const { open, close } = useApp();
  void katman;
  return (
    <Modal
      title="Ne eklemek istersin?"
      variant="sheet"
      onClose={close}
      className="form-modal ekle-secici"
    >
      <p className="soluk ekle-alt">Sonra her zaman değiştirebilirsin.</p>
      <div className="ekle-izgara">
        {TILES.map((t) => (
          <button
            key={t.kind}
            type="button"
            className={`ekle-kutu${t.kind === 'excel' ? ' toplu' : ''}`}
            onClick={() =>
              open(t.kind === 'excel' ? { type: 'import' } : { type: 'add-form', kind: t.kind })
            }
          >
            <Icon name={t.icon} size={22} />
            <b>{t.title}</b>
            <small>{t.line}</small>
            {t.kind === 'excel' && <span className="ekle-rozet">Toplu</span>}
          </button>
        ))}
      </div>
    </Modal>
  );
}
