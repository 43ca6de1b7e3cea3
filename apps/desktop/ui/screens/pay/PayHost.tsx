import type { Katman } from '../../app/state';
import { useApp } from '../../app/state';
import { Modal } from '../kit';
import { PayEntry } from './PayEntry';

/** The `pay` layer: the payment entry for one item in a dialog of its own. */
export function PayHost({ katman }: { katman: Katman }) {
  const { close } = useApp();
  return (
    <PayEntry
      key={String(katman.item_ref)}
      itemRef={String(katman.item_ref ?? '')}
      onCancel={close}
      onSaved={close}
      frame={({ title, body, footer }) => (
        <Modal title={title} onClose={close} footer={footer} className="odeme-modal">
          {body}
        </Modal>
      )}
    />
  );
}
