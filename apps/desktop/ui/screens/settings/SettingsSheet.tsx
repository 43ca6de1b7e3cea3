import { useMemo } from 'react';
import { useApp, type Katman } from '../../app/state';
import { archiveList, trashList } from '../../engine';
import { Icon, Modal, type AnyIconName } from '../kit';
import { useLayers } from '../shell/layerRegistry';
import { writeSetup } from '../shell/setup';
import { setRemindersOn, useRemindersOn } from '../shell/reminders';
import { ThemeSwitch } from '../shell/Sidebar';
import { Profiles } from './Profiles';
import { ExportRow } from './Export';
import { ArchivePage, TrashPage } from './Records';
import { RowIcon } from './RowIcon';
import { Security } from './Security';
import './settings.css';

type Sayfa = 'ana' | 'arsiv' | 'cop';
const pageOf = (k: Katman): Sayfa => (k.sayfa === 'arsiv' || k.sayfa === 'cop' ? k.sayfa : 'ana');

function OpenRow({
  icon,
  color,
  title,
  line,
  count,
  countClass,
  onClick,
}: {
  icon: AnyIconName;
  color: string;
  title: string;
  line: string;
  count?: number;
  countClass?: string;
  onClick(): void;
}) {
  return (
    <li>
      <button type="button" className="ayar-satir ayar-ac" onClick={onClick}>
        <RowIcon name={icon} color={color} />
        <span className="satir-metin">
          <span className="satir-ad">{title}</span>
          <small>{line}</small>
        </span>
        {count !== undefined && <span className={`ayar-sayi ${countClass ?? ''}`}>{count}</span>}
        <Icon name="chevron" size={16} />
      </button>
    </li>
  );
}

function Section({ id, title, children }: { id: string; title: string; children: React.ReactNode }) {
  return (
    <section aria-labelledby={id} className="ayar-bolum">
      <h3 id={id}>{title}</h3>
      {children}
    </section>
  );
}

function RemindersRow() {
  const on = useRemindersOn();
  return (
    <li className="ayar-satir">
      <RowIcon name="vade" color="#E5484D" />
      <span className="satir-metin">
        <span className="satir-ad" id="ayar-hatirlatma">
          Ödeme hatırlatmaları
        </span>
        <small>Son günü bugün ya da yarın olan ve geciken ödemeler için bildirim</small>
      </span>
      <input
        type="checkbox"
        role="switch"
        className="ayar-anahtar"
        aria-labelledby="ayar-hatirlatma"
        checked={on}
        onChange={(e) => setRemindersOn(e.target.checked)}
      />
    </li>
  );
}

function MainPage({ katman }: { katman: Katman }) {
  const { ham, ctx, open } = useApp();
  const layers = useLayers();
  const arsiv = useMemo(() => archiveList(ham).length, [ham]);
  const cop = useMemo(() => trashList(ham, ctx.today).length, [ham, ctx.today]);
  const geri = { ...katman, sayfa: 'ana' };
  return (
    <>
      <Section id="ayar-gorunum" title="Görünüm">
        <ul className="ayar-kutu">
          <li className="ayar-satir">
            <RowIcon name="sun" color="#F59E0B" />
            <span className="satir-metin">
              <span className="satir-ad">Tema</span>
            </span>
            <ThemeSwitch dar={false} />
          </li>
          <RemindersRow />
        </ul>
      </Section>
      <Profiles />
      <Section id="ayar-kayitlar" title="Kayıtlar">
        <ul className="ayar-kutu">
          <OpenRow
            icon="archive"
            color="#64748B"
            title="Arşiv"
            line="Kaldırdığın ama saklamak istediğin kayıtlar"
            count={arsiv}
            onClick={() => open({ ...katman, sayfa: 'arsiv' })}
          />
          <OpenRow
            icon="trash"
            color="#E5484D"
            title="Çöp kutusu"
            line="Silinenler 30 gün burada bekler"
            count={cop}
            countClass={cop > 0 ? 'kirmizi' : undefined}
            onClick={() => open({ ...katman, sayfa: 'cop' })}
          />
        </ul>
      </Section>
      <Section id="ayar-paylasim" title="Paylaşım ve kurulum">
        <ul className="ayar-kutu">
          {layers.has('paylasim') && (
          <OpenRow
            icon="sync"
            color="#2F6FEB"
            title="Paylaşım ve eşitleme"
            line="Diğer cihazlarınla eşitle; muhasebecini ya da ortağını davet et"
            onClick={() => open({ type: 'paylasim', geri })}
          />
          )}
          <OpenRow
            icon="calendar"
            color="#0A7D40"
            title="Nasıl kullanılır?"
            line="Kısa tur: ödeme ekle, ekstre gir, ödendi işaretle, takvim ve Vade bul"
            onClick={() => open({ type: 'tur', geri })}
          />
          <OpenRow
            icon="wand"
            color="#8B5CF6"
            title="Kurulum sihirbazı"
            line="Kartları tabloyla ekle, son ekstreleri gir, eski verini getir"
            onClick={() => {
              writeSetup({ bitti: false });
              open({ type: 'sihirbaz', geri });
            }}
          />
          {layers.has('import') && (
          <OpenRow
            icon="upload"
            color="#0EA5E9"
            title="Excel'den aktar"
            line="Kartlarını ve borçlarını tablodan tek seferde ekle"
            onClick={() => open({ type: 'import', geri })}
          />
          )}
        </ul>
      </Section>
      <Section id="ayar-guvenlik" title="Güvenlik ve veri">
        <Security />
        <ExportRow />
      </Section>
    </>
  );
}

const TITLES: Record<Sayfa, string> = { ana: 'Ayarlar', arsiv: 'Arşiv', cop: 'Çöp kutusu' };

/** The `settings` layer: the main page, or the archive or trash page named by `sayfa`. */
export function SettingsSheet({ katman }: { katman: Katman }) {
  const { close, open } = useApp();
  const sayfa = pageOf(katman);
  return (
    <Modal
      key={sayfa}
      title={TITLES[sayfa]}
      variant="sheet"
      className="ayarlar"
      onClose={close}
      footer={
        <button type="button" className="dugme ikincil" onClick={close}>
          Kapat
        </button>
      }
    >
      {sayfa !== 'ana' && (
        <button type="button" className="bag ayar-geri" onClick={() => open({ ...katman, sayfa: 'ana' })}>
          <Icon name="geri" size={16} />
          Ayarlar
        </button>
      )}
      {sayfa === 'ana' ? <MainPage katman={katman} /> : sayfa === 'arsiv' ? <ArchivePage katman={katman} /> : <TrashPage />}
    </Modal>
  );
}
