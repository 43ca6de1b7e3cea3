import { useEffect, useState } from 'react';
import { istanbulToday } from '../engine/core';
const CHECK_MS = 30_000;
// Today's date in Istanbul (or a fixed day); follows midnight while the window stays open.
export function useToday(fixed) {
    const [clock, setClock] = useState(() => istanbulToday(Date.now()));
    useEffect(() => {
        if (fixed)
            return;
        const check = () => setClock(istanbulToday(Date.now()));
        const timer = setInterval(check, CHECK_MS);
        window.addEventListener('focus', check);
        return () => {
            clearInterval(timer);
            window.removeEventListener('focus', check);
        };
    }, [fixed]);
    return fixed ?? clock;
}
