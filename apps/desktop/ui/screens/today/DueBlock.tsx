import { useMemo, useState } from 'react';
import { useApp } from '../../app/state';
import {
  amountText,
  compactSumText,
  formatMoney,
  periodSummary,
  shortDateText,
  totalsText,
  weekdayShortText,
  type SummaryPeriod,
  type TodayDay,
  type TodayModel,
} from '../../engine';
import { itemDot, Segmented, SummaryAmount } from '../kit';

const PERIODS = [
  { id: 'bugun', label: 'Bugün' },
  { id: 'hafta', label: 'Bu hafta' },
  { id: 'ay', label: 'Bu ay' },
] as const;

const HEADINGS: Record<SummaryPeriod, string> = {
  bugun: 'Bugün ödenecek',
  hafta: '7 gün içinde ödenecek',
  ay: 'Bu ay ödenecek',
};

const NOTHING: Record<SummaryPeriod, string> = {
  bugun: 'Bugün ödenecek bir şey yok.',
  hafta: 'Önümüzdeki 7 günde ödeme yok.',
  ay: 'Bu ay ödenecek bir şey yok.',
};

const OPACITIES = [1, 0.72, 0.5, 0.34, 0.22];

function DayButton({ day, onOpen }: { day: TodayDay; onOpen(): void }) {
  const known = day.items.flatMap((i) => (i.amount === null ? [] : [i.amount]));
  const weekday = weekdayShortText(day.date);
  const dayNo = Number(day.date.slice(8));
  const texts = day.items.map((i) => ({ name: i.name, amount: amountText(i.amount, i.status) }));
  const name = `${weekday} ${dayNo}, ${
    texts.length
      ? `${texts.length} ödeme: ${texts.map((t) => `${t.name} ${t.amount}`).join(', ')}`
      : 'ödeme yok'
  }, takvimde aç`;
  return (
    <button
      type="button"
      className={`gun${day.today ? ' bugun' : ''}${day.hasItems ? ' dolu' : ''}`}
      aria-label={name}
      aria-current={day.today ? 'date' : undefined}
      title={texts.length ? texts.map((t) => `${t.name} · ${t.amount}`).join('\n') : 'Ödeme yok'}
      onClick={onOpen}
    >
      <span className="gun-adi">{day.today ? 'Bugün' : weekday}</span>
      <span className="gun-no">{dayNo}</span>
      <span className="gun-tutar">
        {known.length ? compactSumText(known) : day.hasItems ? 'eksik' : ' '}
      </span>
      <span className="gun-noktalar" aria-hidden="true">
        {day.items.slice(0, 4).map((i) => (
          <i key={i.item_ref} style={{ background: itemDot(i.kind, i.label, i.name) }} />
        ))}
      </span>
    </button>
  );
}

export function DueBlock({ model }: { model: TodayModel }) {
  const { aktif, ctx, takvimdeAc } = useApp();
  const [donem, setDonem] = useState<SummaryPeriod>('hafta');
  const s = useMemo(() => periodSummary(aktif, ctx, donem), [aktif, ctx, donem]);
  const missing = s.toplam.unknown_count;
  const lastDue = model.week.at(-1)?.due_date;
  const positive = s.gruplar.filter((g) => g.toplam.total > 0);
  const sum = positive.reduce((a, g) => a + g.toplam.total, 0);

  return (
    <div className="hero-sol">
      <section className="panel odenecekler" aria-label="Ödenecekler">
        <div className="odenecek-ozet">
          <Segmented<SummaryPeriod>
            label="Dönem"
            options={PERIODS}
            value={donem}
            onChange={setDonem}
          />
          <h2>{HEADINGS[donem] + (missing > 0 ? ' · bilinen' : '')}</h2>
          <SummaryAmount className="buyuk-tutar tutar" text={totalsText(s.toplam)} />
          <p className="soluk">
            {`${s.adet} ödeme`}
            {donem === 'hafta' && lastDue ? ` · son gün ${shortDateText(lastDue)}` : ''}
            {missing > 0 ? ` · ${missing} tutar eksik` : ''}
          </p>
        </div>
        {s.adet === 0 ? (
          <p className="odenecek-bos soluk">{NOTHING[donem]}</p>
        ) : (
          <div className="odenecek-gruplar">
            {sum > 0 && (
              <div className="oran-seridi" aria-hidden="true">
                {positive.map((g, i) => (
                  <span
                    key={g.id}
                    style={{
                      flexGrow: g.toplam.total / sum,
                      opacity: OPACITIES[i % OPACITIES.length],
                    }}
                  />
                ))}
              </div>
            )}
            <ul className="grup-listesi">
              {s.gruplar.map((g) => {
                const i = positive.indexOf(g);
                return (
                  <li key={g.id}>
                    <i
                      className="grup-nokta"
                      aria-hidden="true"
                      style={{ opacity: i >= 0 ? OPACITIES[i % OPACITIES.length] : 0.25 }}
                    />
                    <span className="grup-adi">{g.ad}</span>
                    {g.toplam.total > 0 && g.toplam.estimated_part > 0 && (
                      <small className="yaklasik-etiket">yaklaşık</small>
                    )}
                    <span className="tutar">
                      {g.toplam.hata ??
                        (g.toplam.total > 0
                          ? formatMoney(g.toplam.total, { style: 'compact' })
                          : 'Tutar eksik')}
                    </span>
                  </li>
                );
              })}
            </ul>
          </div>
        )}
      </section>
      <ul className="gun-seridi" aria-label="Önümüzdeki 7 gün">
        {model.days.map((d) => (
          <li key={d.date}>
            <DayButton day={d} onOpen={() => takvimdeAc(d.date)} />
          </li>
        ))}
      </ul>
    </div>
  );
}
