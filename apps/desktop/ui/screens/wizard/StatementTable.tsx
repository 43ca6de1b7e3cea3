import { useMemo, useState } from 'react';
import { TableFooter } from './TableParts';
import { useApp } from '../../app/state';
import {
  bulkStatementRows,
  bulkStatementSubmit,
  currentGradient,
  statementRowCounts,
  withStatementDate,
  type BulkStatementRow,
} from '../../engine';

type Edits = Partial<Pick<BulkStatementRow, 'kesim' | 'sonOdeme' | 'tutar' | 'asgari'>>;

export function StatementTable() {
  const { data, ctx, update } = useApp();
  const base = useMemo(() => bulkStatementRows(data, ctx), [data, ctx]);
  const [edits, setEdits] = useState<Record<string, Edits>>({});
  const [saved, setSaved] = useState<ReadonlySet<string>>(new Set());
  const [errors, setErrors] = useState<Map<string, string>>(new Map());
  const [status, setStatus] = useState<string | null>(null);
  const rows = base
    .filter((r) => !saved.has(r.model.ref))
    .map((r) => ({ ...r, ...edits[r.model.ref] }));
  const counted = rows.filter(statementRowCounts).length;

  const edit = (row: BulkStatementRow, fields: Edits) => {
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
      setStatus(
        `${sub.count} kartın ekstresi kaydedildi.` +
          (left > 0 ? ` ${left} kart kaldı; istersen sonra Bugün ekranından girersin.` : ''),
      );
    }
  };

  if (rows.length === 0)
    return (
      <>
        {status && (
          <p role="status" className="toplu-durum">
            {status}
          </p>
        )}
        <p className="ayar-bos">Bütün kartların ekstresi girilmiş. İleri'ye geçebilirsin.</p>
      </>
    );

  return (
    <div className="toplu-giris">
      <div className="toplu-kaydir">
        <table className="toplu-tablo">
          <thead>
            <tr>
              <th scope="col">Kart</th>
              <th scope="col">Kesim tarihi</th>
              <th scope="col">Dönem borcu</th>
              <th scope="col">Asgari (isteğe bağlı)</th>
              <th scope="col">Son ödeme</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((r) => {
              const name = r.model.name;
              const bad = errors.has(r.model.ref);
              return (
                <tr key={r.model.ref} className={bad ? 'hatali' : undefined}>
                  <th scope="row">
                    <span className="toplu-kart">
                      <span
                        className="toplu-cip"
                        style={{ background: currentGradient(r.model.label?.gradient) }}
                        aria-hidden="true"
                      />
                      {name}
                    </span>
                  </th>
                  <td>
                    <input
                      className="metin-alani"
                      type="date"
                      aria-label={`${name} kesim tarihi`}
                      aria-invalid={bad || undefined}
                      value={r.kesim}
                      onChange={(e) => {
                        const next = withStatementDate(r, e.target.value);
                        edit(r, { kesim: next.kesim, sonOdeme: next.sonOdeme });
                      }}
                    />
                  </td>
                  <td>
                    <input
                      className="metin-alani"
                      aria-label={`${name} dönem borcu`}
                      aria-invalid={bad || undefined}
                      placeholder="₺ 12.450"
                      inputMode="decimal"
                      value={r.tutar}
                      onChange={(e) => edit(r, { tutar: e.target.value })}
                    />
                  </td>
                  <td>
                    <input
                      className="metin-alani"
                      aria-label={`${name} asgari`}
                      placeholder="boşsa tahmin"
                      inputMode="decimal"
                      value={r.asgari}
                      onChange={(e) => edit(r, { asgari: e.target.value })}
                    />
                  </td>
                  <td>
                    <input
                      className="metin-alani"
                      type="date"
                      aria-label={`${name} son ödeme`}
                      aria-invalid={bad || undefined}
                      value={r.sonOdeme}
                      onChange={(e) => edit(r, { sonOdeme: e.target.value })}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      <TableFooter
        errors={rows
          .filter((r) => errors.has(r.model.ref))
          .map((r) => `${r.model.name}: ${errors.get(r.model.ref)}`)}
        note="Boş bıraktığın kartlar atlanır; Bugün ekranındaki Ekstre gir ile sonra girersin."
        label={counted > 0 ? `${counted} ekstreyi kaydet` : 'Ekstreleri kaydet'}
        disabled={counted === 0}
        onSave={() => void save()}
        status={status}
      />
    </div>
  );
}
