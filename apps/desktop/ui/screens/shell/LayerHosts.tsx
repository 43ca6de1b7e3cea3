import { Suspense, useEffect } from 'react';
import { useApp } from '../../app/state';
import { UndoNotice } from '../pay/undo';
import { useLayers, type LayerType } from './layerRegistry';

/** Draws the open layer with its host; a layer nobody draws is closed again at once. */
export function LayerHosts() {
  const { katman, close } = useApp();
  const layers = useLayers();
  const Host = katman ? layers.hosts[katman.type as LayerType] : undefined;
  useEffect(() => {
    if (katman && !Host) close();
  }, [katman, Host, close]);
  return (
    <>
      {Host && katman && (
        // A layer loaded on first use: the page stays as it is until its host arrives.
        <Suspense fallback={<div className="katman-yukleniyor" aria-busy="true" />}>
          <Host key={katman.type} katman={katman} />
        </Suspense>
      )}
      <UndoNotice />
    </>
  );
}
