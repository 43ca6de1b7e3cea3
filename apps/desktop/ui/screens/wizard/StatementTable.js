import { jsx as _jsx, Fragment as _Fragment, jsxs as _jsxs } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { TableFooter } from './TableParts';
import { useApp } from '../../app/state';
import { bulkStatementRows, bulkStatementSubmit, currentGradient, statementRowCounts, withStatementDate, } from '../../engine';
export function StatementTable() {
    const { data, ctx, update } = useApp();
    const base = useMemo(() => bulkStatementRows(data, ctx), [data, ctx]);
    const [edits, setEdits] = useState({});
    const [saved, setSaved] = useState(new Set());
    const [errors, setErrors] = useState(new Map());
    const [status, setStatus] = useState(null);
    const rows = base
        .filter((r) => !saved.has(r.model.ref))
        .map((r) => ({ ...r, ...edits[r.model.ref] }));
    const counted = rows.filter(statementRowCounts).length;
    const edit = (row, fields) => {
        setStatus(null);
        setEdits((old) => ({ ...old, [row.model.ref]: { ...old[row.model.ref], ...fields } }));
    };
    const save = async () => {
        const sub = bulkStatementSubmit(rows, () => crypto.randomUUID());
        if (!sub.ok) {
            setErrors(new Map(sub.errors.map((e) => [rows[e.row].model.ref, e.message])));
            return;
        }
        setErrors(new Map());
        const done = rows.filter(statementRowCounts).map((r) => r.model.ref);
        if (await update(sub.change)) {
            setSaved((old) => new Set([...old, ...done]));
            const left = rows.length - done.length;
            setStatus(`${sub.count} kartın ekstresi kaydedildi.` +
                (left > 0 ? ` ${left} kart kaldı; istersen sonra Bugün ekranından girersin.` : ''));
        }
    };
    if (rows.length === 0)
        return (_jsxs(_Fragment, { children: [status && (_jsx("p", { role: "status", className: "toplu-durum", children: status })), _jsx("p", { className: "ayar-bos", children: "B\u00FCt\u00FCn kartlar\u0131n ekstresi girilmi\u015F. \u0130leri'ye ge\u00E7ebilirsin." })] }));
    return (_jsxs("div", { className: "toplu-giris", children: [_jsx("div", { className: "toplu-kaydir", children: _jsxs("table", { className: "toplu-tablo", children: [_jsx("thead", { children: _jsxs("tr", { children: [_jsx("th", { scope: "col", children: "Kart" }), _jsx("th", { scope: "col", children: "Kesim tarihi" }), _jsx("th", { scope: "col", children: "D\u00F6nem borcu" }), _jsx("th", { scope: "col", children: "Asgari (iste\u011Fe ba\u011Fl\u0131)" }), _jsx("th", { scope: "col", children: "Son \u00F6deme" })] }) }), _jsx("tbody", { children: rows.map((r) => {
                                const name = r.model.name;
                                const bad = errors.has(r.model.ref);
                                return (_jsxs("tr", { className: bad ? 'hatali' : undefined, children: [_jsx("th", { scope: "row", children: _jsxs("span", { className: "toplu-kart", children: [_jsx("span", { className: "toplu-cip", style: { background: currentGradient(r.model.label?.gradient) }, "aria-hidden": "true" }), name] }) }), _jsx("td", { children: _jsx("input", { className: "metin-alani", type: "date", "aria-label": `${name} kesim tarihi`, "aria-invalid": bad || undefined, value: r.kesim, onChange: (e) => {
                                                    const next = withStatementDate(r, e.target.value);
                                                    edit(r, { kesim: next.kesim, sonOdeme: next.sonOdeme });
                                                } }) }), _jsx("td", { children: _jsx("input", { className: "metin-alani", "aria-label": `${name} dönem borcu`, "aria-invalid": bad || undefined, placeholder: "\u20BA 12.450", inputMode: "decimal", value: r.tutar, onChange: (e) => edit(r, { tutar: e.target.value }) }) }), _jsx("td", { children: _jsx("input", { className: "metin-alani", "aria-label": `${name} asgari`, placeholder: "bo\u015Fsa tahmin", inputMode: "decimal", value: r.asgari, onChange: (e) => edit(r, { asgari: e.target.value }) }) }), _jsx("td", { children: _jsx("input", { className: "metin-alani", type: "date", "aria-label": `${name} son ödeme`, "aria-invalid": bad || undefined, value: r.sonOdeme, onChange: (e) => edit(r, { sonOdeme: e.target.value }) }) })] }, r.model.ref));
                            }) })] }) }), _jsx(TableFooter, { errors: rows
                    .filter((r) => errors.has(r.model.ref))
                    .map((r) => `${r.model.name}: ${errors.get(r.model.ref)}`), note: "Bo\u015F b\u0131rakt\u0131\u011F\u0131n kartlar atlan\u0131r; Bug\u00FCn ekran\u0131ndaki Ekstre gir ile sonra girersin.", label: counted > 0 ? `${counted} ekstreyi kaydet` : 'Ekstreleri kaydet', disabled: counted === 0, onSave: () => void save(), status: status })] }));
}
