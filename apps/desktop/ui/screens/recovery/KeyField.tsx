import { useId, type Ref } from 'react';

/** Letters and digits typed so far: a key has 24, whatever the hyphens and blanks. */
export const keySymbols = (text: string) => (text.match(/[\p{L}\p{N}]/gu) ?? []).length;
export const KEY_LENGTH = 24;

/** A recovery-key field with its error under it. */
export function KeyField({
  label,
  value,
  error,
  onChange,
  autoFocus,
  inputRef,
}: {
  label: string;
  value: string;
  error: string | null;
  onChange(text: string): void;
  autoFocus?: boolean;
  inputRef?: Ref<HTMLInputElement>;
}) {
  const id = useId();
  return (
    <div className="anahtar-alani">
      <label htmlFor={id}>{label}</label>
      <input
        ref={inputRef}
        id={id}
        type="text"
        className="metin-alani"
        value={value}
        placeholder="XXXX-XXXX-XXXX-XXXX-XXXX-XXXX"
        autoComplete="off"
        autoCapitalize="characters"
        spellCheck={false}
        autoFocus={autoFocus}
        aria-invalid={error ? true : undefined}
        aria-describedby={error ? `${id}-hata` : undefined}
        onChange={(e) => onChange(e.target.value)}
      />
      {error && (
        <small id={`${id}-hata`} className="hata" role="alert">
          {error}
        </small>
      )}
    </div>
  );
}
