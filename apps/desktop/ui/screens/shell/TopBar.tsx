import type { Ref } from 'react';
import { useApp } from '../../app/state';
import { Icon } from '../kit';
import { shortcutLabel } from './platform';
import { Search, type SearchHandle } from './Search';
import { useShell } from './ShellContext';
import { useCanAdd } from './useCanAdd';

export function TopBar({ search }: { search: Ref<SearchHandle> }) {
  const { open } = useApp();
  const { vadeBul } = useShell();
  const canAdd = useCanAdd();
  return (
    <header className="ust-cubuk">
      <Search ref={search} />
      <div className="ust-eylemler">
        <button
          type="button"
          className="dugme hizli-odeme"
          title={`Ödediğin bir kalemi işaretle (${shortcutLabel('D')})`}
          onClick={() => open({ type: 'hizli', mod: 'odeme' })}
        >
          <Icon name="wallet" size={16} />
          Ödeme bildir
        </button>
        <button
          type="button"
          className="dugme hizli-ekstre"
          title={`Gelen ekstreyi gir (${shortcutLabel('E')})`}
          onClick={() => open({ type: 'hizli', mod: 'ekstre' })}
        >
          <Icon name="receipt" size={16} />
          Ekstre gir
        </button>
        <button
          type="button"
          className="dugme ikincil"
          title="Hangi kartla harcarsan en geç ödersin?"
          onClick={vadeBul}
        >
          <Icon name="vade" size={16} />
          Vade bul
        </button>
        {canAdd && (
          <button type="button" className="dugme ikincil" onClick={() => open({ type: 'add' })}>
            <Icon name="plus" size={16} />
            Ekle
          </button>
        )}
      </div>
    </header>
  );
}
