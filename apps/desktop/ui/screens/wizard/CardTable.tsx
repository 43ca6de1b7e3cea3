import { useMemo, useState } from 'react';
import { TableFooter } from './TableParts';
import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
import {
  BANKS,
  activeOwners,
  bankById,
  bulkCardSubmit,
  cardRowCounts,
  emptyCardRow,
  type BulkCardRow,
  type RowError,
} from '../../engine';

type Field = Exclude<keyof BulkCardRow, 'sahip'>;

const COLUMNS: {
  field: Field;
  head: string;
  label: string;
  placeholder?: string;
  max?: number;
  numeric?: boolean;
}[] = [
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
  const owners = useMemo(
    () => activeOwners(data.portfolio).filter((o) => yazilabilir(o.id)),
    [data, yazilabilir],
  );
  const fresh = () => [0, 1, 2].map(() => emptyCardRow(yeniSahip));
  const [rows, setRows] = useState<BulkCardRow[]>(fresh);
  const [errors, setErrors] = useState<RowError[]>([]);
  const [status, setStatus] = useState<string | null>(null);
  const counted = rows.filter(cardRowCounts).length;

  const edit = (i: number, field: keyof BulkCardRow, value: string) => {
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

  return (
    <div className="toplu-giris">
      <div className="toplu-kaydir">
        <table className="toplu-tablo">
          <thead>
            <tr>
              <th scope="col">Banka</th>
              {COLUMNS.map((c) => (
                <th key={c.field} scope="col">
                  {c.head}
                </th>
              ))}
              {owners.length > 1 && <th scope="col">Profil</th>}
            </tr>
          </thead>
          <tbody>
            {rows.map((r, i) => {
              const n = i + 1;
              const bad = wrong.has(i);
              return (
                <tr key={i} className={bad ? 'hatali' : undefined}>
                  <td>
                    <select
                      aria-label={`${n}. kart banka`}
                      aria-invalid={bad || undefined}
                      value={r.banka}
                      onChange={(e) => edit(i, 'banka', e.target.value)}
                    >
                      <option value="">Seç</option>
                      {BANKS.map((b) => (
                        <option key={b.id} value={b.id}>
                          {b.name}
                        </option>
                      ))}
                    </select>
                  </td>
                  {COLUMNS.map((c) => (
                    <td key={c.field}>
                      <input
                        className="metin-alani"
                        aria-label={`${n}. ${c.label}`}
                        aria-invalid={bad || undefined}
                        value={r[c.field]}
                        maxLength={c.max}
                        inputMode={c.numeric ? 'numeric' : undefined}
                        placeholder={
                          c.field === 'ad' ? (bankById(r.banka)?.chip ?? 'Bonus') : c.placeholder
                        }
                        onChange={(e) => edit(i, c.field, e.target.value)}
                      />
                    </td>
                  ))}
                  {owners.length > 1 && (
                    <td>
                      <select
                        aria-label={`${n}. kart profili`}
                        value={r.sahip}
                        onChange={(e) => edit(i, 'sahip', e.target.value)}
                      >
                        {owners.map((o) => (
                          <option key={o.id} value={o.id}>
                            {o.name}
                          </option>
                        ))}
                      </select>
                    </td>
                  )}
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      <TableFooter
        errors={errors.map((e) => `${e.row + 1}. satır: ${e.message}`)}
        note="Son ödeme günü ayın günü: kesim 11, son ödeme 21 ise aynı ayın 21'i; kesim 27, son ödeme 1 ise sonraki ayın 1'i."
        label={counted > 0 ? `${counted} kartı ekle` : 'Kart ekle'}
        disabled={counted === 0}
        onSave={() => void save()}
        status={status}
      />
    </div>
  );
}
