import { useMemo, useState } from 'react';
import { useApp, type Katman } from '../../app/state';
import {
  archiveList,
  archiveRecord,
  emptyTrash,
  purgeRecord,
  restoreRecord,
  shortDateText,
  trashList,
  type TrashRow,
} from '../../engine';

export function ArchivePage({ katman }: { katman: Katman }) {
  const { ham, ctx, update, open } = useApp();
  const rows = useMemo(() => archiveList(ham), [ham]);
  return (
    <>
      <p className="soluk">
        Arşivlenen kayıt listelerde ve toplamlarda görünmez, silinmez. Geri alınca her yere döner.
      </p>
      {rows.length === 0 ? (
        <div className="ayar-bos">
          <strong>Arşiv boş</strong>
          <span className="soluk">Bir kaydın ayrıntısında "Arşivle" ile buraya gelir</span>
        </div>
      ) : (
        <ul className="ayar-kutu">
          {rows.map((r) => (
            <li key={r.ref} className="ayar-satir">
              <span className="satir-metin">
                <button type="button" className="bag satir-ad" onClick={() => open({ type: 'detail', ref: r.ref, geri: katman })}>
                  {r.ad}
                </button>
                <small>{r.tarih ? `${r.tur} · ${shortDateText(r.tarih)} arşivlendi` : r.tur}</small>
              </span>
              <button
                type="button"
                className="dugme ikincil kucuk"
                onClick={() => void update((d) => archiveRecord(d, r.ref, false, ctx.today))}
              >
                Arşivden çıkar
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}

export const trashDaysText = (kalan: number) =>
  kalan > 0 ? `${kalan} gün sonra kalıcı silinir` : 'bugün kalıcı silinir';

function TrashItem({ row }: { row: TrashRow }) {
  const { ctx, update } = useApp();
  const [asking, setAsking] = useState(false);
  return (
    <li className="ayar-satir">
      <span className="satir-metin">
        <span className="satir-ad">{row.ad}</span>
        <small>
          {row.tur}
          {row.bagli > 0 ? ` · ${row.bagli} bağlı kayıtla` : ''}
          {' · '}
          {trashDaysText(row.kalanGun)}
        </small>
      </span>
      {asking ? (
        <>
          <button type="button" className="dugme ikincil kucuk" onClick={() => setAsking(false)}>
            Vazgeç
          </button>
          <button type="button" className="dugme tehlike kucuk" onClick={() => void update((d) => purgeRecord(d, row.ref))}>
            Kalıcı sil
          </button>
        </>
      ) : (
        <>
          <button
            type="button"
            className="dugme ikincil kucuk"
            onClick={() => void update((d) => restoreRecord(d, row.ref, ctx.today))}
          >
            Geri al
          </button>
          <button type="button" className="dugme ikincil kucuk" onClick={() => setAsking(true)}>
            Sil
          </button>
        </>
      )}
    </li>
  );
}

export function TrashPage() {
  const { ham, ctx, update } = useApp();
  const rows = useMemo(() => trashList(ham, ctx.today), [ham, ctx.today]);
  const [emptying, setEmptying] = useState(false);
  return (
    <>
      <p className="soluk">
        Silinen kayıtlar burada 30 gün bekler, sonra kendiliğinden kalıcı silinir. Geri alınca bağlı kayıtlarıyla birlikte döner.
      </p>
      {rows.length === 0 ? (
        <div className="ayar-bos">
          <strong>Çöp kutusu boş</strong>
        </div>
      ) : (
        <ul className="ayar-kutu">
          {rows.map((r) => (
            <TrashItem key={r.ref} row={r} />
          ))}
        </ul>
      )}
      {rows.length > 1 &&
        (emptying ? (
          <div role="alertdialog" aria-label="Çöpü boşalt" className="silme-onay">
            <p>{`Çöpteki ${rows.length} kayıt kalıcı silinsin mi? Bu geri alınamaz.`}</p>
            <div className="ayar-eylem">
              <button type="button" className="dugme ikincil kucuk" onClick={() => setEmptying(false)}>
                Vazgeç
              </button>
              <button
                type="button"
                className="dugme tehlike kucuk"
                onClick={() => {
                  setEmptying(false);
                  void update(emptyTrash);
                }}
              >
                Çöpü boşalt
              </button>
            </div>
          </div>
        ) : (
          <button type="button" className="bag tehlike-metin" onClick={() => setEmptying(true)}>
            Çöpü boşalt
          </button>
        ))}
    </>
  );
}
