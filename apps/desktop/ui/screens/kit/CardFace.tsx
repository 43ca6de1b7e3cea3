import { bankChip, type CardNetwork, type Label } from '../../engine';

export interface CardFaceProps {
  bank: string;
  program?: string | null;
  last4?: string | null;
  name: string;
  owner?: string;
  network?: CardNetwork | string | null;
  gradient: string;
  inactive?: boolean;
  /** Shown at the top right in place of the contactless mark. */
  badge?: string;
  className?: string;
}

function NetworkMark({ network }: { network: string }) {
  if (network === 'mastercard')
    return (
      <svg
        className="ag-logo"
        viewBox="0 0 40 24"
        width="40"
        height="24"
        role="img"
        aria-label="Mastercard"
      >
        <circle cx="14" cy="12" r="10" fill="#eb001b" />
        <circle cx="26" cy="12" r="10" fill="#f79e1b" fillOpacity="0.9" />
      </svg>
    );
  const text = network === 'visa' ? 'VISA' : network === 'troy' ? 'troy' : 'AMEX';
  return (
    <span className={`ag-logo ag-${text.toLowerCase()}`} role="img" aria-label={text}>
      {text}
    </span>
  );
}

function Contactless() {
  return (
    <svg className="temassiz" viewBox="0 0 24 24" width="20" height="20" aria-hidden="true">
      {[6, 10, 14].map((r) => (
        <path
          key={r}
          d={`M${6 + r / 2} ${12 - r / 1.6} a${r} ${r} 0 0 1 0 ${r * 1.25}`}
          fill="none"
          stroke="currentColor"
          strokeWidth="1.6"
          strokeLinecap="round"
        />
      ))}
    </svg>
  );
}

function Chip() {
  return (
    <svg className="kart-cipi" viewBox="0 0 34 26" width="34" height="26" aria-hidden="true">
      <rect x="0.5" y="0.5" width="33" height="25" rx="5" fill="#e9c46a" stroke="#b58b2a" />
      <path
        d="M0.5 9h10M0.5 17h10M23.5 9h10M23.5 17h10M10.5 0.5v25M23.5 0.5v25"
        stroke="#b58b2a"
        strokeWidth="1"
        fill="none"
      />
    </svg>
  );
}

/** A card-shaped face: bank and programme, chip, masked number, name, owner and network. */
export function CardFace(p: CardFaceProps) {
  return (
    <div
      className={`kart-yuzu${p.inactive ? ' pasif' : ''}${p.className ? ` ${p.className}` : ''}`}
      style={{ background: p.gradient }}
    >
      <div className="kart-ust">
        <span className="kart-banka">
          <b>{p.bank}</b>
          {p.program && <span className="kart-program"> {p.program}</span>}
        </span>
        {p.badge ? <span className="kart-rozet">{p.badge}</span> : <Contactless />}
      </div>
      <Chip />
      <div className="kart-no">{`•••• •••• •••• ${p.last4 || '••••'}`}</div>
      <div className="kart-alt">
        <span className="kart-ad">
          <span>{p.name}</span>
          {p.owner && <small>{p.owner}</small>}
        </span>
        {p.inactive && <span className="kart-pasif">Pasif</span>}
        {p.network && <NetworkMark network={p.network} />}
      </div>
    </div>
  );
}

/** The face fields a card's label gives: bank short name, programme, last digits, network. */
export function labelFace(label: Label | null | undefined, name: string) {
  return {
    bank: bankChip(label, name),
    program: label?.program ?? null,
    last4: label?.last4 ?? null,
    network: label?.network ?? null,
  };
}
