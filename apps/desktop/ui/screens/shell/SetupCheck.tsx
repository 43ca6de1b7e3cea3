import { useEffect, useRef } from 'react';
import { useApp } from '../../app/state';
import type { Portfolio } from '../../engine';
import { useLayers } from './layerRegistry';
import { readSetup } from './setup';

const isEmpty = (p: Portfolio) =>
  [p.cards, p.loans, p.obligations, p.personal_debts, p.overdrafts].every((l) => !l?.length);

/** On the first showing of the frame, an empty unfinished setup opens the setup wizard. */
export function SetupCheck() {
  const { data, katman, open } = useApp();
  const layers = useLayers();
  const checked = useRef(false);
  useEffect(() => {
    if (checked.current) return;
    checked.current = true;
    if (!katman && isEmpty(data.portfolio) && !readSetup().bitti && layers.has('sihirbaz')) {
      open({ type: 'sihirbaz' });
    }
  }, [data, katman, open, layers]);
  return null;
}
