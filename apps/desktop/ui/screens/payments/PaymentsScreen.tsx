import './payments.css';
import { useMemo } from 'react';
import { useApp } from '../../app/state';
import { overviewModel, totalsText } from '../../engine';
import { BrokenNotice, Empty, UsageRing, withoutMarker } from '../kit';
import { CardRow } from './CardRow';
import { GroupPanel } from './GroupPanel';

const plain = (text: string) => withoutMarker(text).text;

export function PaymentsScreen() {
  const { aktif, ctx, setSekme } = useApp();
  const m = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
  const total = totalsText(m.total);
  const k = m.kartOzeti;
  return (
    <div className="ekran odemeler-ekrani">
      <header className="ekran-baslik">
        <h1>Ödemeler</h1>
        <p className="soluk">Bütün kartların, kredilerin ve düzenli ödemelerin</p>
      </header>
      <BrokenNotice />

      <section className="panel odeme-ozeti" aria-label="Ödeme özeti">
        <dl className="ozet-rakamlar">
          <div>
            <dt>{m.total.status === 'INCOMPLETE' ? 'Bilinen toplam borç' : 'Toplam borç'}</dt>
            <dd className="tutar buyuk" title={total}>
              {plain(total)}
            </dd>
            {m.total.unknown_count > 0 && (
              <dd className="soluk">{`${m.total.unknown_count} tutar eksik, toplama dahil değil`}</dd>
            )}
          </div>
          <div>
            <dt>Bu ay en az</dt>
            <dd className="tutar">{plain(totalsText(m.minimum))}</dd>
          </div>
          <div>
            <dt>Kartta kullanılabilir</dt>
            <dd className="tutar">{k ? plain(k.available) : '—'}</dd>
          </div>
        </dl>
        {k && (
          <figure className="ozet-halka">
            <UsageRing
              used={k.used}
              size={92}
              onClick={() => setSekme('kartlar')}
              buttonLabel="Kartlar ekranını aç"
            />
            <figcaption className="soluk">kartlar</figcaption>
          </figure>
        )}
      </section>

      {m.empty ? (
        <Empty text={'Henüz kayıt yok. Sağ üstteki "Ekle" ile ilk kartını ekle.'} />
      ) : (
        <>
          {m.cards.length > 0 && <CardRow cards={m.cards} />}
          {m.groups.map((g) => (
            <GroupPanel key={g.id} group={g} />
          ))}
        </>
      )}
    </div>
  );
}
