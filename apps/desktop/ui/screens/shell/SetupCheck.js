import { useEffect, useRef } from 'react';
import { useApp } from '../../app/state';
import { hasLayer } from './layers';
import { readSetup } from './setup';
const isEmpty = (p) => [p.cards, p.loans, p.obligations, p.personal_debts, p.overdrafts].every((l) => !l?.length);
/** On the first showing of the frame, an empty unfinished setup opens the setup wizard. */
export function SetupCheck() {
    const { data, katman, open } = useApp();
    const checked = useRef(false);
    useEffect(() => {
        if (checked.current)
            return;
        checked.current = true;
        if (!katman && isEmpty(data.portfolio) && !readSetup().bitti && hasLayer('sihirbaz')) {
            open({ type: 'sihirbaz' });
        }
    }, [data, katman, open]);
    return null;
}
