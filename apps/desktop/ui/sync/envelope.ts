import { fromBase64url, toBase64url } from './base64url';

export const ENVELOPE_UNRECOGNISED = 'Şifreli metin biçimi tanınmadı';

export class EnvelopeError extends Error {
  constructor() {
    super(ENVELOPE_UNRECOGNISED);
    this.name = 'EnvelopeError';
  }
}

const MARKER = 'v1';

export function sealEnvelope(parts: Uint8Array[], marker = MARKER): string {
  return [marker, ...parts.map(toBase64url)].join('.');
}

// The byte fields of an envelope that must have exactly `fields` of them after the marker.
export function openEnvelope(text: string, fields: number): Uint8Array<ArrayBuffer>[] {
  return openVersioned(text, fields, [MARKER]).parts;
}

/** An envelope of one of the `markers`, with the marker it carries. */
export function openVersioned(
  text: string,
  fields: number,
  markers: readonly string[],
): { marker: string; parts: Uint8Array<ArrayBuffer>[] } {
  const parts = typeof text === 'string' ? text.split('.') : [];
  if (!markers.includes(parts[0]) || parts.length !== fields + 1) throw new EnvelopeError();
  try {
    return { marker: parts[0], parts: parts.slice(1).map(fromBase64url) };
  } catch {
    throw new EnvelopeError();
  }
}
