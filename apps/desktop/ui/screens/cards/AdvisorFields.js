import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useId } from 'react';
const TURLER = [
    { id: '', label: 'Kişisel + Ticari' },
    { id: 'individual', label: 'Kişisel' },
    { id: 'commercial', label: 'Ticari' },
];
/** Amount, owner, tax profile and spending day; the amount comes first so a jump can focus it. */
export function AdvisorFields({ f, owners }) {
    const id = useId();
    return (_jsxs("div", { className: "vade-alanlari", children: [_jsxs("label", { className: "vade-alan tutar-alani", htmlFor: `${id}-tutar`, children: [_jsx("span", { children: "Tutar" }), _jsx("input", { id: `${id}-tutar`, type: "text", inputMode: "decimal", autoComplete: "off", placeholder: "\u20BA \u00F6r. 50.000", value: f.tutar, "aria-invalid": f.invalid || undefined, onChange: (e) => f.setTutar(e.target.value) })] }), _jsxs("label", { className: "vade-alan", htmlFor: `${id}-profil`, children: [_jsx("span", { children: "Profil" }), _jsxs("select", { id: `${id}-profil`, value: f.sahip, onChange: (e) => f.setSahip(e.target.value), children: [_jsx("option", { value: "", children: "T\u00FCm\u00FC" }), owners.map((o) => (_jsx("option", { value: o.id, children: o.name }, o.id)))] })] }), _jsxs("label", { className: "vade-alan", htmlFor: `${id}-tur`, children: [_jsx("span", { children: "T\u00FCr" }), _jsx("select", { id: `${id}-tur`, value: f.tur, onChange: (e) => f.setTur(e.target.value), children: TURLER.map((t) => (_jsx("option", { value: t.id, children: t.label }, t.id))) })] }), _jsxs("label", { className: "vade-alan", htmlFor: `${id}-gun`, children: [_jsx("span", { children: "Harcama g\u00FCn\u00FC" }), _jsx("input", { id: `${id}-gun`, type: "date", value: f.gun, onChange: (e) => f.setGun(e.target.value) })] })] }));
}
