import './analysis.css';
import { useMemo, type ReactNode } from 'react';
import { useApp } from '../../app/state';
import {
  amountText,
  billsSummary,
  debtTrend,
  largest,
  overviewModel,
  ownerUsage,
  trendLine,
} from '../../engine';
import { Empty, labelFace, withoutMarker } from '../kit';
import { Donut, MonthBars, SLICE_COLOURS, SmallRing, TrendChart } from './charts';

const plain = (text: string) => withoutMarker(text).text;

function Card({
  title,
  colour,
  value,
  line,
  wide,
  children,
}: {
  title: string;
  colour: string;
  value: string;
  line?: string;
  wide?: boolean;
  children: ReactNode;
}) {
  const id = `analiz-${title.replace(/\W+/g, '-')}`;
  return (
    <section className={`panel analiz-karti${wide ? ' genis' : ''}`} aria-labelledby={id}>
      <header className="analiz-baslik">
        <span className="renk-nokta" style={{ background: colour }} />
        <h2 id={id}>{title}</h2>
      </header>
      <p className="analiz-deger">{value}</p>
      {line && <p className="soluk analiz-satiri">{line}</p>}
      {children}
    </section>
  );
}

/** A filled bar of a share, at least 3 % wide. */
function Bar({ share, colour, min = 0.03 }: { share: number; colour: string; min?: number }) {
  return (
    <span className="analiz-cubugu" aria-hidden="true">
      <span style={{ width: `${Math.max(min, Math.min(1, share)) * 100}%`, background: colour }} />
    </span>
  );
}

export function AnalysisScreen() {
  const { aktif, ctx, open } = useApp();
  const overview = useMemo(() => overviewModel(aktif, ctx), [aktif, ctx]);
  const trend = useMemo(() => debtTrend(aktif, ctx), [aktif, ctx]);
  const owners = useMemo(() => ownerUsage(aktif, ctx), [aktif, ctx]);
  const bills = useMemo(() => billsSummary(aktif, ctx), [aktif, ctx]);
  const a = overview.analiz;
  const head = (
    <header className="ekran-baslik">
      <h1>Analiz</h1>
      <p className="soluk">Borçlarının genel durumu: nereye dağılmış, hangi ay sıkışık, neyin maliyeti yüksek</p>
    </header>
  );
  if (overview.empty)
    return (
      <div className="ekran analiz-ekrani">
        {head}
        <Empty text="Kayıt yok. Kart, kredi ya da düzenli ödeme ekleyince burada görünür." />
      </div>
    );

  const slices = [...a.dagilim].sort((x, y) => y.share - x.share);
  const first = a.siralama[0];
  const largestCost = largest(a.siralama.map((s) => s.value), 1);
  const summary = overview.kartOzeti;
  const usage = summary && summary.usedText ? `%${Math.round(summary.used * 100)}` : '—';
  const mainCards = overview.cards.filter((c) => !c.supplementary);
  const largestBill = largest(bills.faturalar.map((b) => b.son12), 1);
  const risen = bills.artanlar.map((b) => `${b.ad} %${Math.round(b.oran * 100)} arttı`).join(' · ');
  const costColours = ['#7C3AED', '#9061F9', '#A78BFA', '#C4B5FD'];

  return (
    <div className="ekran analiz-ekrani">
      {head}
      <div className="analiz-izgara">
        <Card title="Gidişat" colour="#3B82F6" value={amountText(trend[5].amount, 'exact')} line={trendLine(trend)} wide>
          <TrendChart points={trend} />
          <p className="soluk not">
            Kesikli çizgi gelecek: kredi, taksit ve çek planına göre; kart ve KMH bugünkü tutarında varsayılır.
          </p>
        </Card>

        <Card
          title="Borç dağılımı"
          colour="#8B7CF6"
          value={slices[0]?.title ?? '—'}
          line={slices[0] ? `En büyük pay: borcunun %${Math.round(slices[0].share * 100)} kadarı` : undefined}
        >
          <div className="dagilim">
            <Donut slices={slices} />
            <ul className="dagilim-listesi">
              {slices.map((s) => (
                <li key={s.id}>
                  <span className="renk-nokta" style={{ background: SLICE_COLOURS[s.id] ?? SLICE_COLOURS.card }} />
                  <span className="dagilim-ad">{s.title}</span>
                  <span className="soluk">{`%${Math.round(s.share * 100)}`}</span>
                  <span className="tutar">{plain(s.amount)}</span>
                </li>
              ))}
            </ul>
          </div>
          {a.dagilimEksik > 0 && (
            <p className="soluk not">{`${a.dagilimEksik} borcun tutarı eksik, dağılıma dahil değil`}</p>
          )}
        </Card>

        <Card
          title="12 aylık ödeme yükü"
          colour="#1FA855"
          value={a.normalAy ? plain(a.normalAy) : '—'}
          line={a.normalAy ? 'Normal bir ayda; turuncu aylar sıkışık, kesikli çizgi ortalama' : undefined}
        >
          <MonthBars months={a.aylar} colour="#1FA855" />
        </Card>

        <Card
          title="Faizin maliyeti"
          colour="#7C3AED"
          value={first ? first.name : '—'}
          line={
            first
              ? `Oranı en yüksek${first.rate ? ` (${first.rate})` : ''}. Fazladan ödeyeceksen önce bunu kapatmak faizi en çok düşürür.`
              : 'Faizli borç yok'
          }
        >
          <ul className="analiz-listesi">
            {a.siralama.map((s, i) => (
              <li key={s.ref}>
                <button type="button" className="analiz-satir" onClick={() => open({ type: 'detail', ref: s.ref })}>
                  <span className="analiz-satir-ust">
                    <span className="satir-ad">{s.name}</span>
                    <span className="tutar">{`bu ay ${plain(s.cost)}`}</span>
                  </span>
                  {s.rate && <small className="soluk">{s.rate}</small>}
                  <Bar share={s.value / largestCost} colour={costColours[Math.min(i, 3)]} />
                </button>
              </li>
            ))}
          </ul>
          {a.disarida.length > 0 && (
            <ul className="disarida-listesi soluk">
              {a.disarida.map((d) => (
                <li key={d.ref}>{`${d.name} · ${d.reason}`}</li>
              ))}
            </ul>
          )}
        </Card>

        <Card
          title="Kart doluluğu"
          colour="#6474F2"
          value={usage}
          line={summary ? `Toplam limitin dolu kısmı · kullanılabilir ${plain(summary.available)}` : undefined}
        >
          <ul className="sahip-halkalari">
            {owners.map((o) => (
              <li key={o.id}>
                <SmallRing usage={o.usage} />
                <span className="satir-metin">
                  <span className="satir-ad">
                    <span className="renk-nokta kucuk" style={{ background: o.color }} /> {o.name}
                  </span>
                  <small>{`${o.cards} kart · kullanılabilir ${plain(o.available)}`}</small>
                  {o.missingLimit > 0 && <small className="uyari-yazi">{`${o.missingLimit} kartın limiti eksik`}</small>}
                </span>
              </li>
            ))}
          </ul>
          <ul className="analiz-listesi">
            {mainCards.map((c) => {
              const face = labelFace(c.label, c.name);
              const high = c.used !== null && c.used >= 0.8;
              return (
                <li key={c.ref}>
                  <button type="button" className="analiz-satir" onClick={() => open({ type: 'detail', ref: c.ref })}>
                    <span className="analiz-satir-ust">
                      <span className="satir-ad">{face.bank + (face.last4 ? ` •••• ${face.last4}` : '')}</span>
                      <span className={c.used === null ? 'soluk' : 'tutar'}>
                        {c.used === null ? 'limit eksik' : `%${Math.round(c.used * 100)}`}
                      </span>
                    </span>
                    <small className="soluk">{c.owner}</small>
                    <Bar share={c.used ?? 0} colour={high ? '#F59E0B' : '#6474F2'} />
                  </button>
                </li>
              );
            })}
          </ul>
        </Card>

        <Card
          title="Faturalar"
          colour="#F2A33A"
          value={amountText(bills.son12, 'exact')}
          line={`Son 12 ayda · bu yıl ${amountText(bills.buYil, 'exact')}`}
        >
          {risen && <p className="uyari-yazi">{`${risen}. Kaçak ya da sayaç hatası olabilir.`}</p>}
          <ul className="analiz-listesi">
            {bills.faturalar.map((b) => (
              <li key={b.ref}>
                <button type="button" className="analiz-satir" onClick={() => open({ type: 'detail', ref: b.ref })}>
                  <span className="analiz-satir-ust">
                    <span className="satir-ad">
                      {b.ad}
                      {b.artis && <span className="etiket uyari">artış</span>}
                    </span>
                    <span className="tutar">{amountText(b.son12, 'exact')}</span>
                  </span>
                  <small className="soluk">
                    {b.ort3 === null ? 'geçmiş yok' : `3 ay ortalaması ${amountText(b.ort3, 'exact')}`}
                  </small>
                  <Bar share={b.son12 / largestBill} colour="#F2A33A" min={0} />
                </button>
              </li>
            ))}
          </ul>
        </Card>
      </div>
    </div>
  );
}
