import './cards.css';
import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import {
  cutDayTable,
  overviewModel,
  ownerIdOrDefault,
  withTaxProfile,
  type CardSummary,
  type OverviewCardRow,
  type Portfolio,
  type TaxProfile,
} from '../../engine';
import { Empty, Segmented, SummaryAmount, UsageRing, withoutMarker } from '../kit';
import { Calculator } from './Calculator';
import { CutTable } from './CutTable';
import { OwnerDeck } from './OwnerDeck';

type Tur = 'tumu' | TaxProfile;
type Gorunum = 'kartlar' | 'gruplar';

const TURLER = [
  { id: 'tumu', label: 'Tümü' },
  { id: 'individual', label: 'Kişisel' },
  { id: 'commercial', label: 'Ticari' },
] as const;
const GORUNUMLER = [
  { id: 'kartlar', label: 'Kartlar' },
  { id: 'gruplar', label: 'Kesim grupları' },
] as const;

function Summary({ s }: { s: CardSummary | null }) {
  const note =
    s &&
    ((s.over ? `Limit aşımı ${s.over}. ` : '') +
      (s.missingLimit ? `${s.missingLimit} kartın limiti eksik, toplama dahil değil. ` : '') +
      (s.unknownDebt ? `${s.unknownDebt} kartın borcu bilinmiyor.` : '')).trim();
  const plain = (text: string | undefined) => (text ? withoutMarker(text).text : '—');
  return (
    <section className="panel kart-ozeti" aria-label="Kart özeti">
      {s && <UsageRing used={s.used} />}
      <dl className="ozet-rakamlari">
        <div>
          <dt>Kullanılabilir</dt>
          <dd className="tutar buyuk">{s ? <SummaryAmount text={s.available} /> : '—'}</dd>
        </div>
        <div>
          <dt>Toplam limit</dt>
          <dd className="tutar">{plain(s?.limit)}</dd>
        </div>
        <div>
          <dt>Kart borcu</dt>
          <dd className="tutar">{plain(s?.debt)}</dd>
        </div>
      </dl>
      {note && <p className="soluk not">{note}</p>}
    </section>
  );
}

/** One deck per owner, in the owners' stored order; owners not found come last. */
function decks(cards: OverviewCardRow[], p: Portfolio) {
  const order = (p.owners ?? []).map((o) => o.id);
  const byOwner = new Map<string, OverviewCardRow[]>();
  for (const c of cards) {
    const id = ownerIdOrDefault(p, c.ref);
    byOwner.set(id, [...(byOwner.get(id) ?? []), c]);
  }
  const rank = (id: string) => (order.includes(id) ? order.indexOf(id) : order.length);
  return [...byOwner.entries()].sort(([a], [b]) => rank(a) - rank(b));
}

export function CardsScreen() {
  const { aktif, ctx } = useApp();
  const [tur, setTur] = useState<Tur>('tumu');
  const [gorunum, setGorunum] = useState<Gorunum>('kartlar');
  const data = useMemo(() => withTaxProfile(aktif, tur === 'tumu' ? null : tur), [aktif, tur]);
  const overview = useMemo(() => overviewModel(data, ctx), [data, ctx]);
  const table = useMemo(() => (gorunum === 'gruplar' ? cutDayTable(data, ctx) : []), [data, ctx, gorunum]);
  const cards = overview.cards;
  return (
    <div className="ekran kartlar-ekrani">
      <header className="ekran-baslik">
        <h1>Kartlar</h1>
        <p className="soluk">Limit, borç ve hangi kartla harcamalı</p>
      </header>
      <div className="kart-suzgecleri">
        <Segmented<Tur> label="Tür" options={TURLER} value={tur} onChange={setTur} />
        <Segmented<Gorunum> label="Görünüm" options={GORUNUMLER} value={gorunum} onChange={setGorunum} />
      </div>
      <Summary s={overview.kartOzeti} />
      {cards.length === 0 ? (
        <Empty text="Bu süzgeçte kart yok." />
      ) : gorunum === 'kartlar' ? (
        <div className="desteler">
          {decks(cards, data.portfolio).map(([id, mine]) => (
            <OwnerDeck key={`${id}:${tur}`} owner={mine[0].owner} cards={mine} />
          ))}
        </div>
      ) : (
        <CutTable groups={table} />
      )}
      <Calculator data={data} />
    </div>
  );
}
