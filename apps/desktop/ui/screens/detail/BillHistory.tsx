import { useMemo } from 'react';
import {
  billColumns,
  billRiseText,
  monthShortText,
  summaryText,
  type BillStats,
} from '../../engine';

const money = (n: number | null) => (n === null ? '—' : summaryText(n));

/** "Fatura geçmişi": twelve months of a recurring bill against last year's. */
export function BillHistory({ stats }: { stats: BillStats }) {
  const columns = useMemo(() => billColumns(stats), [stats]);
  const rise = billRiseText(stats);
  return (
    <section className="ayrinti-bolum">
      <h3>Fatura geçmişi</h3>
      {!stats.son ? (
        <p className="soluk">
          Henüz ödeme yok. Her ay Ödeme bildir ile ödediğin tutarı girdikçe geçmiş ve ortalamalar burada birikir.
        </p>
      ) : (
        <>
          {rise && <p className="form-not uyari-not">{rise}</p>}
          <ul className="fatura-grafik" aria-label="Son 12 ayın ödenen tutarları">
            {columns.map((c) => {
              const month = monthShortText(`${c.ay}-01`);
              const tip =
                `${month}: ` +
                (c.amount ?? (c.planned ? 'ödenmedi' : 'fatura yok')) +
                (c.lastYearText ? ` · geçen yıl ${c.lastYearText}` : '');
              return (
                <li key={c.ay} title={tip} aria-label={tip} tabIndex={0}>
                  <span
                    className={`fatura-cubuk${c.empty ? ' bos-cubuk' : ''}${c.estimated ? ' tahmini-cubuk' : ''}`}
                    style={{ height: `${c.height * 100}%` }}
                  />
                  {c.lastYear !== null && (
                    <span className="gecen-yil" style={{ bottom: `${c.lastYear * 100}%` }} />
                  )}
                  <small aria-hidden="true">{month}</small>
                </li>
              );
            })}
          </ul>
          <p className="fatura-lejant soluk">
            <span className="lejant-kare" aria-hidden="true" /> ödenen <span className="lejant-cizgi" aria-hidden="true" />{' '}
            geçen yılın aynı ayı
          </p>
          <dl className="bilgiler">
            <div>
              <dt>{`Son ödeme (${monthShortText(`${stats.son.ay}-01`)})`}</dt>
              <dd>{money(stats.son.tutar)}</dd>
            </div>
            <div>
              <dt>3 ay ortalaması</dt>
              <dd>{money(stats.ort3)}</dd>
            </div>
            <div>
              <dt>6 ay ortalaması</dt>
              <dd>{money(stats.ort6)}</dd>
            </div>
            <div>
              <dt>Bu yıl toplam</dt>
              <dd>{money(stats.buYil || null)}</dd>
            </div>
          </dl>
        </>
      )}
    </section>
  );
}
