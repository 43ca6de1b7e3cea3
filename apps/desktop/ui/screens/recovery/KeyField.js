import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useId } from 'react';
/** Letters and digits typed so far: a key has 24, whatever the hyphens and blanks. */
export const keySymbols = (text) => (text.match(/[\p{L}\p{N}]/gu) ?? []).length;
export const KEY_LENGTH = 24;
/** A recovery-key field with its error under it. */
export function KeyField({ label, value, error, onChange, autoFocus, }) {
    const id = useId();
    return (_jsxs("div", { className: "anahtar-alani", children: [_jsx("label", { htmlFor: id, children: label }), _jsx("input", { id: id, type: "text", className: "metin-alani", value: value, placeholder: "XXXX-XXXX-XXXX-XXXX-XXXX-XXXX", autoComplete: "off", autoCapitalize: "characters", spellCheck: false, autoFocus: autoFocus, "aria-invalid": error ? true : undefined, "aria-describedby": error ? `${id}-hata` : undefined, onChange: (e) => onChange(e.target.value) }), error && (_jsx("small", { id: `${id}-hata`, className: "hata", role: "alert", children: error }))] }));
}
