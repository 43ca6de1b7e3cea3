import { fromBase64url, toBase64url } from './base64url';
export const ENVELOPE_UNRECOGNISED = 'Şifreli metin biçimi tanınmadı';
export class EnvelopeError extends Error {
    constructor() {
        super(ENVELOPE_UNRECOGNISED);
        this.name = 'EnvelopeError';
    }
}
const MARKER = 'v1';
export function sealEnvelope(parts) {
    return [MARKER, ...parts.map(toBase64url)].join('.');
}
// The byte fields of an envelope that must have exactly `fields` of them after the marker.
export function openEnvelope(text, fields) {
    const parts = typeof text === 'string' ? text.split('.') : [];
    if (parts[0] !== MARKER || parts.length !== fields + 1)
        throw new EnvelopeError();
    try {
        return parts.slice(1).map(fromBase64url);
    }
    catch {
        throw new EnvelopeError();
    }
}
