import type { ReactNode } from 'react';

/** Under a bulk table: the errors of its rows, a note, the save button and the status line. */
export function TableFooter({
  errors,
  note,
  label,
  disabled,
  onSave,
  status,
}: {
  errors: string[];
  note: ReactNode;
  label: string;
  disabled: boolean;
  onSave(): void;
  status: string | null;
}) {
  return (
    <>
      {errors.length > 0 && (
        <div role="alert">
          <ul className="toplu-hatalar">
            {errors.map((e) => (
              <li key={e}>{e}</li>
            ))}
          </ul>
        </div>
      )}
      <p className="soluk">{note}</p>
      <div className="toplu-alt">
        <button type="button" className="dugme" disabled={disabled} onClick={onSave}>
          {label}
        </button>
        {status && (
          <p role="status" className="toplu-durum">
            {status}
          </p>
        )}
      </div>
    </>
  );
}
