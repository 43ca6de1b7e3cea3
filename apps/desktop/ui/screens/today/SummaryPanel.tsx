import { useApp } from '../../app/state';
import { totalsText, type OverviewModel, type TodayModel } from '../../engine';
import { Amount, Panel, UsageMeter } from '../kit';

export function SummaryPanel({ model, overview }: { model: TodayModel; overview: OverviewModel }) {
  const { setSekme } = useApp();
  const min = model.view.month_minimum;
  const debt = model.view.total_debt;
  const k = overview.kartOzeti;
  const limited = k !== null && k.usedText !== '';
  return (
    <Panel title="Özet" className="ozet">
      <dl className="ozet-rakamlar">
        <div>
          <dt>{min.status === 'INCOMPLETE' ? 'Bu ay en az · bilinen' : 'Bu ay en az'}</dt>
          <dd className="tutar buyuk">
            <Amount text={totalsText(min)} />
          </dd>
          {min.unknown_count > 0 && (
            <dd className="soluk">{`${min.unknown_count} ödemenin tutarı eksik`}</dd>
          )}
        </div>
        <div>
          <dt>{debt.status === 'INCOMPLETE' ? 'Bilinen toplam borç' : 'Toplam borç'}</dt>
          <dd className="tutar buyuk">
            <Amount text={totalsText(debt)} />
          </dd>
          {debt.unknown_count > 0 && (
            <dd className="soluk">{`${debt.unknown_count} tutar eksik`}</dd>
          )}
        </div>
        <div>
          <dt>Kartlarda kullanılabilir</dt>
          <dd className="tutar buyuk">{limited ? <Amount text={k.available} /> : '—'}</dd>
          {limited ? (
            <dd>
              <UsageMeter used={k.used} label="Kart limiti doluluğu" />
              <span className="soluk">{k.usedText}</span>
            </dd>
          ) : (
            <dd>
              <button type="button" className="bag" onClick={() => setSekme('kartlar')}>
                Kartlara limit ekle
              </button>
            </dd>
          )}
        </div>
      </dl>
    </Panel>
  );
}
