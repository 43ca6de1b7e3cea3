// The engine has no clock: the state layer passes the current instant in and gets the
// Europe/Istanbul calendar date back, whatever the machine's own time zone.
import { formatDate } from './dates';
export const TODAY_TIME_ZONE = 'Europe/Istanbul';
const ISTANBUL_DAY = new Intl.DateTimeFormat('en-US', {
    timeZone: TODAY_TIME_ZONE,
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
    calendar: 'gregory',
    numberingSystem: 'latn',
});
export function istanbulToday(instant) {
    const when = typeof instant === 'number' ? new Date(instant) : instant;
    if (Number.isNaN(when.getTime()))
        throw new RangeError('geçersiz an');
    const parts = ISTANBUL_DAY.formatToParts(when);
    const get = (type) => Number(parts.find((p) => p.type === type)?.value);
    return formatDate(get('year'), get('month'), get('day'));
}
