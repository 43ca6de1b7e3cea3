import { jsx as _jsx, jsxs as _jsxs } from "react/jsx-runtime";
import { useMemo, useState } from 'react';
import { TableFooter } from './TableParts';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import { BANKS, activeOwners, bankById, bulkCardSubmit, cardRowCounts, emptyCardRow, } from '../../engine';
const COLUMNS = [
    { field: 'ad', head: 'Kart adı', label: 'kart adı', max: 40 },
    {
        field: 'son4',
        head: 'Son 4',
        label: 'kart son 4 hane',
        placeholder: '1234',
        max: 19,
        numeric: true,
    },
    { field: 'limit', head: 'Limit', label: 'kart limit', placeholder: '₺ 100.000' },
    {
        field: 'kesim',
        head: 'Kesim günü',
        label: 'kart kesim günü',
        placeholder: 'ör. 11',
        max: 2,
        numeric: true,
    },
    {
        field: 'sonOdeme',
        head: 'Son ödeme günü',
        label: 'kart son ödeme günü',
        placeholder: 'ör. 21',
        max: 2,
        numeric: true,
    },
];
export function CardTable() {
    const { data, yeniSahip, update, ctx } = useApp();
    const { yazilabilir } = useSharing();
    const owners = useMemo(() => activeOwners(data.portfolio).filter((o) => yazilabilir(o.id)), [data, yazilabilir]);
    const fresh = () => [0, 1, 2].map(() => emptyCardRow(yeniSahip));
    const [rows, setRows] = useState(fresh);
    const [errors, setErrors] = useState([]);
    const [status, setStatus] = useState(null);
    const counted = rows.filter(cardRowCounts).length;
    const edit = (i, field, value) => {
        setStatus(null);
        setRows((old) => {
            const next = old.map((r, j) => (j === i ? { ...r, [field]: value } : r));
            if (i === old.length - 1 && field !== 'sahip' && value.trim() !== '')
                next.push(emptyCardRow(next[i].sahip));
            return next;
        });
    };
    const save = async () => {
        const sub = bulkCardSubmit(rows, () => crypto.randomUUID(), ctx.today);
        if (!sub.ok) {
            setErrors(sub.errors);
            return;
        }
        setErrors([]);
        if (await update(sub.change)) {
            setRows(fresh());
            setStatus(`${sub.count} kart eklendi. Sıradaki adımda son ekstrelerini girebilirsin.`);
        }
    };
    const wrong = new Set(errors.map((e) => e.row));
    return (_jsxs("div", { className: "toplu-giris", children: [_jsx("div", { className: "toplu-kaydir", children: _jsxs("table", { className: "toplu-tablo", children: [_jsx("thead", { children: _jsxs("tr", { children: [_jsx("th", { scope: "col", children: "Banka" }), COLUMNS.map((c) => (_jsx("th", { scope: "col", children: c.head }, c.field))), owners.length > 1 && _jsx("th", { scope: "col", children: "Profil" })] }) }), _jsx("tbody", { children: rows.map((r, i) => {
                                const n = i + 1;
                                const bad = wrong.has(i);
                                return (_jsxs("tr", { className: bad ? 'hatali' : undefined, children: [_jsx("td", { children: _jsxs("select", { "aria-label": `${n}. kart banka`, "aria-invalid": bad || undefined, value: r.banka, onChange: (e) => edit(i, 'banka', e.target.value), children: [_jsx("option", { value: "", children: "Se\u00E7" }), BANKS.map((b) => (_jsx("option", { value: b.id, children: b.name }, b.id)))] }) }), COLUMNS.map((c) => (_jsx("td", { children: _jsx("input", { className: "metin-alani", "aria-label": `${n}. ${c.label}`, "aria-invalid": bad || undefined, value: r[c.field], maxLength: c.max, inputMode: c.numeric ? 'numeric' : undefined, placeholder: c.field === 'ad' ? (bankById(r.banka)?.chip ?? 'Bonus') : c.placeholder, onChange: (e) => edit(i, c.field, e.target.value) }) }, c.field))), owners.length > 1 && (_jsx("td", { children: _jsx("select", { "aria-label": `${n}. kart profili`, value: r.sahip, onChange: (e) => edit(i, 'sahip', e.target.value), children: owners.map((o) => (_jsx("option", { value: o.id, children: o.name }, o.id))) }) }))] }, i));
                            }) })] }) }), _jsx(TableFooter, { errors: errors.map((e) => `${e.row + 1}. satır: ${e.message}`), note: "Son \u00F6deme g\u00FCn\u00FC ay\u0131n g\u00FCn\u00FC: kesim 11, son \u00F6deme 21 ise ayn\u0131 ay\u0131n 21'i; kesim 27, son \u00F6deme 1 ise sonraki ay\u0131n 1'i.", label: counted > 0 ? `${counted} kartı ekle` : 'Kart ekle', disabled: counted === 0, onSave: () => void save(), status: status })] }));
}
