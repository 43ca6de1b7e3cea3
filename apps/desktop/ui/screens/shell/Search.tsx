import {
  forwardRef,
  useEffect,
  useId,
  useImperativeHandle,
  useMemo,
  useRef,
  useState,
  type KeyboardEvent,
} from 'react';
import { searchIndex, searchResults, type SearchEntry } from '../../engine';
import { useApp } from '../../app/state';
import { Amount, Icon } from '../kit';
import { searchHint } from './platform';

export interface SearchHandle {
  /** Focuses and selects the box and opens its results. */
  focus(): void;
}

/** The top bar's search: a combobox over every card, debt and event of the shown data. */
export const Search = forwardRef<SearchHandle>(function Search(_, ref) {
  const { aktif, ctx, open: openLayer } = useApp();
  const [text, setText] = useState('');
  const [open, setOpen] = useState(false);
  const [active, setActive] = useState(0);
  const input = useRef<HTMLInputElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const listId = useId();

  // The index is built only while the box is open.
  const index = useMemo(() => (open ? searchIndex(aktif, ctx) : []), [open, aktif, ctx]);
  const groups = useMemo(() => (open ? searchResults(index, text) : []), [open, index, text]);
  const options = useMemo(() => groups.flatMap((g) => g.sonuclar), [groups]);
  const shown = open && text.trim() !== '';

  useImperativeHandle(ref, () => ({
    focus() {
      input.current?.focus();
      input.current?.select();
      setOpen(true);
    },
  }));

  useEffect(() => {
    if (!open) return;
    const away = (e: PointerEvent) => {
      if (!box.current?.contains(e.target as Node)) setOpen(false);
    };
    document.addEventListener('pointerdown', away);
    return () => document.removeEventListener('pointerdown', away);
  }, [open]);

  useEffect(() => {
    document.getElementById(`${listId}-${active}`)?.scrollIntoView?.({ block: 'nearest' });
  }, [active, listId]);

  const choose = (entry: SearchEntry) => {
    setOpen(false);
    setText('');
    // The box keeps the focus until the drawer takes it, so the drawer gives it back on closing.
    openLayer({ type: 'detail', ref: entry.ref });
  };

  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === 'ArrowDown') {
      e.preventDefault();
      if (!open) setOpen(true);
      else setActive((i) => Math.min(i + 1, Math.max(0, options.length - 1)));
    } else if (e.key === 'ArrowUp') {
      e.preventDefault();
      setActive((i) => Math.max(i - 1, 0));
    } else if (e.key === 'Enter') {
      if (shown && options[active]) {
        e.preventDefault();
        choose(options[active]);
      }
    } else if (e.key === 'Escape') {
      e.preventDefault();
      if (text) setText('');
      else {
        setOpen(false);
        input.current?.blur();
      }
    }
  };

  let n = -1;
  return (
    <div className="arama" ref={box}>
      <Icon name="search" size={16} />
      <input
        ref={input}
        type="text"
        role="combobox"
        aria-label="Ara"
        aria-expanded={shown}
        aria-controls={shown && options.length > 0 ? listId : undefined}
        aria-autocomplete="list"
        aria-activedescendant={shown && options.length > 0 ? `${listId}-${active}` : undefined}
        placeholder="Kart, kredi, ödeme ara…"
        value={text}
        autoComplete="off"
        spellCheck={false}
        onFocus={() => setOpen(true)}
        onChange={(e) => {
          setText(e.target.value);
          setActive(0);
          setOpen(true);
        }}
        onKeyDown={onKeyDown}
      />
      <kbd className="arama-ipucu" aria-hidden="true">
        {searchHint()}
      </kbd>
      {shown && (
        <div className="arama-sonuc">
          {options.length > 0 ? (
            <div id={listId} role="listbox" aria-label="Arama sonuçları">
              {groups.map((g) => (
                <div key={g.grup} role="group" aria-labelledby={`${listId}-g-${g.grup}`}>
                  <div id={`${listId}-g-${g.grup}`} className="arama-grup" role="presentation">
                    {g.title}
                  </div>
                  {g.sonuclar.map((entry) => {
                    const i = ++n;
                    return (
                      <div
                        key={entry.key}
                        id={`${listId}-${i}`}
                        role="option"
                        aria-selected={i === active}
                        className="arama-secenek"
                        onPointerMove={() => setActive(i)}
                        onMouseDown={(e) => e.preventDefault()}
                        onClick={() => choose(entry)}
                      >
                        <span className="arama-metin">
                          <span>{entry.baslik}</span>
                          {entry.alt && <small>{entry.alt}</small>}
                        </span>
                        {entry.tutar && <Amount className="tutar" text={entry.tutar} />}
                      </div>
                    );
                  })}
                </div>
              ))}
            </div>
          ) : (
            <p className="arama-yok">{`“${text.trim()}” için sonuç yok`}</p>
          )}
          <p className="arama-yardim" aria-hidden="true">
            <kbd>↑</kbd>
            <kbd>↓</kbd> gez · <kbd>Enter</kbd> aç · <kbd>Esc</kbd> kapat
          </p>
        </div>
      )}
    </div>
  );
});
