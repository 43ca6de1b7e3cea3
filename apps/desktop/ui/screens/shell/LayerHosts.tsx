import { useEffect } from 'react';
import { useApp } from '../../app/state';
import { UndoNotice } from '../pay/undo';
import { LAYER_HOSTS, type LayerType } from './layers';

/** Draws the open layer with its host; a layer nobody draws is closed again at once. */
export function LayerHosts() {
  const { katman, close } = useApp();
  const Host = katman ? LAYER_HOSTS[katman.type as LayerType] : undefined;
  useEffect(() => {
    if (katman && !Host) close();
  }, [katman, Host, close]);
  return (
    <>
      {Host && katman && <Host key={katman.type} katman={katman} />}
      <UndoNotice />
    </>
  );
}
