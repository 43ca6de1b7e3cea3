import { useRef, type KeyboardEvent } from 'react';

export interface Segment<T extends string> {
  id: T;
  label: string;
  disabled?: boolean;
}

/** A choice of one among a few, as a radio group with arrow-key movement. */
export function Segmented<T extends string>({
  label,
  options,
  value,
  onChange,
  className,
  id,
}: {
  label: string;
  /** Carried by the first option, so a form can move the focus to the choice. */
  id?: string;
  options: readonly Segment<T>[];
  value: NoInfer<T>;
  onChange(id: T): void;
  className?: string;
}) {
  const group = useRef<HTMLDivElement>(null);
  const move = (e: KeyboardEvent, index: number) => {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[e.key];
    if (!step) return;
    e.preventDefault();
    let next = index;
    do next = (next + step + options.length) % options.length;
    while (options[next].disabled && next !== index);
    onChange(options[next].id);
    group.current?.querySelectorAll<HTMLButtonElement>('[role=radio]')[next]?.focus();
  };
  return (
    <div
      ref={group}
      role="radiogroup"
      aria-label={label}
      className={`segmentli ${className ?? ''}`}
    >
      {options.map((o, i) => (
        <button
          key={o.id}
          id={i === 0 ? id : undefined}
          type="button"
          disabled={o.disabled}
          role="radio"
          aria-checked={o.id === value}
          tabIndex={o.id === value || (i === 0 && !options.some((x) => x.id === value)) ? 0 : -1}
          onClick={() => onChange(o.id)}
          onKeyDown={(e) => move(e, i)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}
