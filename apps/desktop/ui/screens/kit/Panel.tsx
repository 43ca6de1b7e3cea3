import { useId, type ReactNode } from 'react';

/** A titled surface; its title names the region for assistive technology. */
export function Panel({
  title,
  actions,
  children,
  className,
  label,
}: {
  title?: ReactNode;
  actions?: ReactNode;
  children: ReactNode;
  className?: string;
  /** The region's name when the title is not plain text. */
  label?: string;
}) {
  const id = useId();
  return (
    <section
      className={`panel ${className ?? ''}`}
      aria-labelledby={title && !label ? id : undefined}
      aria-label={label}
    >
      {(title || actions) && (
        <header className="panel-baslik">
          {title && <h2 id={id}>{title}</h2>}
          {actions && <div className="panel-eylem">{actions}</div>}
        </header>
      )}
      {children}
    </section>
  );
}

/** One muted sentence for an empty list, with its action when there is one. */
export function Empty({ text, action }: { text: string; action?: ReactNode }) {
  return (
    <div className="bos">
      <p>{text}</p>
      {action}
    </div>
  );
}
