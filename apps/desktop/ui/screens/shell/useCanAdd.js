import { useApp } from '../../app/state';
import { useSharing } from '../../app/sharing';
/** Whether "Ekle" is offered: no stored owner yet, or one whose records may be written. */
export function useCanAdd() {
    const { data } = useApp();
    const { yazilabilir } = useSharing();
    const owners = data.portfolio.owners ?? [];
    return owners.length === 0 || owners.some((o) => yazilabilir(o.id));
}
