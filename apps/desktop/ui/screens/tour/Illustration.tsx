import { CardFace, Icon } from '../kit';
import type { TourPage } from './pages';

// Fixed sample content drawn for each tour page.
const BLUE = 'linear-gradient(135deg, #2F6FEB, #1F4BB8)';
const RED = 'linear-gradient(135deg, #E5484D, #A61E2B)';
const GREEN = 'linear-gradient(135deg, #12A150, #0A6B36)';
const HOLDER = 'Deniz Yılmaz';

function Rows({ rows }: { rows: [string, string, string?][] }) {
  return (
    <ul className="tur-satirlar">
      {rows.map(([a, b, mark]) => (
        <li key={a} className={mark}>
          <span>{a}</span>
          <b>{b}</b>
        </li>
      ))}
    </ul>
  );
}

export function Illustration({ id }: { id: TourPage['id'] }) {
  switch (id) {
    case 'hos':
      return (
        <div className="tur-kartlar">
          <CardFace bank="Kırmızı Banka" name="Kırmızı Banka" last4="4821" network="mastercard" owner={HOLDER} gradient={RED} />
          <CardFace bank="Mavi Bank" name="Mavi Bank" last4="1907" network="visa" owner={HOLDER} gradient={BLUE} />
          <span className="tur-rozet">
            <Icon name="calendar" size={14} /> 16 Kas · ₺12.450
          </span>
        </div>
      );
    case 'ekle':
      return (
        <div className="tur-kutular">
          {[
            ['Kredi kartı', '#2F6FEB'],
            ['Kredi', '#7C3AED'],
            ['Fatura', '#0A7D40'],
            ['Kira, aidat', '#B45309'],
          ].map(([t, c]) => (
            <span key={t} style={{ background: c }}>
              {t}
            </span>
          ))}
        </div>
      );
    case 'ekstre':
      return (
        <div className="tur-form">
          <strong>Mavi Bank · Kasım ekstresi</strong>
          <Rows rows={[['Dönem borcu', '₺12.450,00'], ['Asgari ödeme', '₺4.980,00'], ['Son ödeme', '16 Kasım']]} />
          <span className="tur-dugme">Kaydet</span>
        </div>
      );
    case 'odeme':
      return (
        <div className="tur-form">
          <Rows rows={[['Mavi Bank kartı ✓', '₺12.450', 'odendi'], ['Elektrik', '≈ ₺1.730'], ['Taşıt kredisi', '₺8.900']]} />
          <span className="tur-bildirim">Ödendi · kalan borç güncellendi</span>
        </div>
      );
    case 'bugun':
      return (
        <div className="tur-form">
          <div className="tur-donem">
            <span>Bugün</span>
            <span className="secili">Bu hafta</span>
            <span>Bu ay</span>
          </div>
          <span className="soluk">Bu hafta ödenecek</span>
          <strong className="tur-buyuk">₺8.420</strong>
          <div className="tur-gunler">
            {['Pzt', 'Sal', 'Çar', 'Per', 'Cum', 'Cmt', 'Paz'].map((d, i) => (
              <span key={d} className={i === 2 || i === 4 ? 'isaretli' : undefined}>
                <small>{d}</small>
                {17 + i}
              </span>
            ))}
          </div>
        </div>
      );
    case 'takvim':
      return (
        <div className="tur-form">
          <strong>Kasım 2026</strong>
          <div className="tur-ay">
            {Array.from({ length: 42 }, (_, i) => {
              const day = i - 4;
              const shown = day >= 1 && day <= 30;
              const cls = [day === 16 ? 'secili' : '', [3, 9, 16, 21, 28].includes(day) ? 'noktali' : ''].join(' ');
              return (
                <span key={i} className={cls}>
                  {shown ? day : ''}
                </span>
              );
            })}
          </div>
        </div>
      );
    case 'vade':
      return (
        <div className="tur-form">
          <Rows rows={[['Mavi Bank', '45 gün', 'en-iyi'], ['Yeşil Kart', '38 gün'], ['Kırmızı Banka', '21 gün']]} />
        </div>
      );
    case 'analiz':
      return (
        <div className="tur-form">
          <div className="tur-cubuklar">
            {[42, 55, 38, 90, 60, 48, 52, 44, 70, 40, 46, 50].map((h, i) => (
              <span key={i} className={h === 90 ? 'yogun' : undefined} style={{ height: `${h}%` }} />
            ))}
          </div>
          <span className="tur-bildirim">Şubat yoğun · ₺31.200</span>
        </div>
      );
    case 'guven':
      return (
        <div className="tur-form tur-guven" style={{ background: GREEN }}>
          <Icon name="shield" size={48} />
          <strong>Şifreli · bu cihazda</strong>
          <span>Hesap yok, kart numarası yok</span>
        </div>
      );
  }
}
