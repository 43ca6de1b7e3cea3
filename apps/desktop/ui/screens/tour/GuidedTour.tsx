import { useEffect, useState } from 'react';
import { useApp, type Katman } from '../../app/state';
import { Icon, Modal } from '../kit';
import { useLayers } from '../shell/layerRegistry';
import { Illustration } from './Illustration';
import { TOUR_PAGES } from './pages';
import './tour.css';

const isField = (t: EventTarget | null) =>
  t instanceof HTMLInputElement || t instanceof HTMLTextAreaElement || t instanceof HTMLSelectElement;

/** The `tur` layer: nine illustrated pages; closing returns to the layer that opened it. */
export function GuidedTour(_: { katman: Katman }) {
  const { close, open } = useApp();
  const layers = useLayers();
  const [at, setAt] = useState(0);
  const last = TOUR_PAGES.length - 1;
  const page = TOUR_PAGES[at];

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (isField(e.target)) return;
      if (e.key === 'ArrowRight') setAt((i) => Math.min(i + 1, last));
      else if (e.key === 'ArrowLeft') setAt((i) => Math.max(i - 1, 0));
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, [last]);

  return (
    <Modal title={page.heading} className="tur" onClose={close}>
      <div className="tur-govde">
        <div className="tur-resim" aria-hidden="true">
          <Illustration id={page.id} />
        </div>
        <div className="tur-metin">
          <button type="button" className="modal-kapat tur-kapat" aria-label="Turu kapat" onClick={close}>
            ×
          </button>
          <p className="tur-ust">{page.kicker}</p>
          <h2 className="tur-baslik">{page.heading}</h2>
          <p>{page.text}</p>
          <ul className="tur-maddeler">
            {page.bullets.map((b) => (
              <li key={b}>
                <Icon name="ileri" size={16} />
                <span>{b}</span>
              </li>
            ))}
          </ul>
          {page.nerede && (
            <p className="tur-nerede">
              <b>Nerede:</b> {page.nerede}
            </p>
          )}
          <div className="tur-alt">
            <div role="group" aria-label="Sayfalar" className="tur-noktalar">
              {TOUR_PAGES.map((p, i) => (
                <button
                  key={p.id}
                  type="button"
                  aria-label={`${i + 1}. sayfa: ${p.heading}`}
                  aria-current={i === at || undefined}
                  onClick={() => setAt(i)}
                />
              ))}
            </div>
            {at > 0 && (
              <button type="button" className="dugme ikincil" onClick={() => setAt(at - 1)}>
                Geri
              </button>
            )}
            {at < last ? (
              <button type="button" className="dugme" onClick={() => setAt(at + 1)}>
                İleri
              </button>
            ) : (
              <button type="button" className="dugme" onClick={() => (layers.has('add') ? open({ type: 'add' }) : close())}>
                İlk ödemeni ekle
              </button>
            )}
          </div>
        </div>
      </div>
    </Modal>
  );
}
