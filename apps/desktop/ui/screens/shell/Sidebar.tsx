import { useApp } from '../../app/state';
import { ALL_OWNERS, activeOwners } from '../../engine';
import { Icon, INERT_SCOPE, type AnyIconName } from '../kit';
import { shortcutLabel } from './platform';
import { TABS } from './tabs';
import { chooseTheme, useTheme, type Tema } from './theme';
import { useShell } from './ShellContext';
import { useCanAdd } from './useCanAdd';

const THEMES: readonly { id: Tema; label: string; icon: AnyIconName }[] = [
  { id: 'koyu', label: 'Koyu', icon: 'moon' },
  { id: 'acik', label: 'Açık', icon: 'sun' },
  { id: 'sistem', label: 'Sistem', icon: 'monitor' },
];

function NavButton({
  icon,
  label,
  dar,
  tip,
  onClick,
  current,
  className,
}: {
  icon: AnyIconName;
  label: string;
  dar: boolean;
  tip?: string;
  onClick(): void;
  current?: boolean;
  className?: string;
}) {
  return (
    <button
      type="button"
      className={`kenar-dugme ${className ?? ''}`}
      aria-current={current ? 'page' : undefined}
      aria-label={dar ? label : undefined}
      title={tip ?? (dar ? label : undefined)}
      onClick={onClick}
    >
      <Icon name={icon} />
      {!dar && <span>{label}</span>}
    </button>
  );
}

export function ThemeSwitch({ dar }: { dar: boolean }) {
  const tema = useTheme();
  return (
    <div role="radiogroup" aria-label="Tema" className={`tema-secici ${dar ? 'dikey' : ''}`}>
      {THEMES.map((t) => (
        <button
          key={t.id}
          type="button"
          role="radio"
          aria-checked={tema === t.id}
          aria-label={t.label}
          title={t.label}
          onClick={() => chooseTheme(t.id)}
        >
          <Icon name={t.icon} size={16} />
        </button>
      ))}
    </div>
  );
}

export function Sidebar({ dar, toggle }: { dar: boolean; toggle(): void }) {
  const { data, sahip, setSahip, sekme, setSekme, open } = useApp();
  const { vadeBul } = useShell();
  const canAdd = useCanAdd();
  const owners = activeOwners(data.portfolio);
  const chosen = owners.find((o) => o.id === sahip);
  const dot = sahip === ALL_OWNERS ? 'var(--accent)' : (chosen?.color ?? 'var(--ink-3)');
  const collapseLabel = dar ? 'Menüyü genişlet' : 'Menüyü daralt';
  const d = shortcutLabel('D');
  const e = shortcutLabel('E');

  return (
    <aside className="kenar" {...{ [INERT_SCOPE]: '' }}>
      <div className="marka">
        <img src="./pelundo.svg" alt="" width={28} height={28} />
        {!dar && <span className="marka-ad">Pelundo</span>}
        <button
          type="button"
          className="daralt"
          aria-label={collapseLabel}
          title={`${collapseLabel} (${shortcutLabel('B')})`}
          aria-expanded={!dar}
          onClick={toggle}
        >
          <Icon name={dar ? 'ileri' : 'geri'} size={16} />
        </button>
      </div>

      <div className="sahip-secici">
        <span className="sahip-nokta" style={{ background: dot }} aria-hidden="true" />
        <label className={dar ? 'gizli-etiket' : ''} htmlFor="sahip-secimi">
          Profil
        </label>
        <select id="sahip-secimi" value={sahip} onChange={(ev) => setSahip(ev.target.value)}>
          <option value={ALL_OWNERS}>Tümü</option>
          {owners.map((o) => (
            <option key={o.id} value={o.id}>
              {o.name}
            </option>
          ))}
        </select>
      </div>

      <nav aria-label="Ana menü" className="kenar-menu">
        {TABS.map((t) => (
          <NavButton
            key={t.id}
            icon={t.icon}
            label={t.label}
            dar={dar}
            current={sekme === t.id}
            onClick={() => setSekme(t.id)}
          />
        ))}
      </nav>

      <div role="group" aria-labelledby="hizli-islem" className="kenar-hizli">
        <span id="hizli-islem" className={dar ? 'gizli-etiket' : 'kenar-baslik'}>
          Hızlı işlem
        </span>
        <NavButton
          icon="wallet"
          label="Ödeme bildir"
          dar={dar}
          tip={dar ? `Ödeme bildir (${d})` : d}
          className="hizli-odeme"
          onClick={() => open({ type: 'hizli', mod: 'odeme' })}
        />
        <NavButton
          icon="receipt"
          label="Ekstre gir"
          dar={dar}
          tip={dar ? `Ekstre gir (${e})` : e}
          className="hizli-ekstre"
          onClick={() => open({ type: 'hizli', mod: 'ekstre' })}
        />
        {canAdd && (
          <NavButton
            icon="plus"
            label="Ekle"
            dar={dar}
            tip={dar ? 'Ekle' : undefined}
            onClick={() => open({ type: 'add' })}
          />
        )}
        <NavButton
          icon="vade"
          label="Vade bul"
          dar={dar}
          tip={dar ? 'Vade bul' : 'Hangi kartla harcarsan en geç ödersin?'}
          onClick={vadeBul}
        />
      </div>

      <div className="kenar-alt">
        <NavButton
          icon="gear"
          label="Ayarlar"
          dar={dar}
          onClick={() => open({ type: 'settings', sayfa: 'ana' })}
        />
        <ThemeSwitch dar={dar} />
      </div>
    </aside>
  );
}
