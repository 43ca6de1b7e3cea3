// Every layer of the application, registered where the shell is composed (app/Root). The rarely
// used ones load on their first opening.
import { lazy } from 'react';
import { DetailHost } from './detail/DetailDrawer';
import { AddChooser } from './forms/AddChooser';
import { CardEditHost } from './forms/CardForm';
import { AddFormHost, EditHost } from './forms/hosts';
import { PayHost } from './pay/PayHost';
import { QuickDialog } from './quick/QuickDialog';
import type { LayerHost, LayerRegistry } from './shell/layerRegistry';
import { StatementHost } from './statement/StatementForm';

const later = <M,>(load: () => Promise<M>, pick: (m: M) => LayerHost) =>
  lazy(() => load().then((m) => ({ default: pick(m) })));

export const LAYERS: LayerRegistry = {
  detail: DetailHost,
  pay: PayHost,
  statement: StatementHost,
  hizli: QuickDialog,
  add: AddChooser,
  'add-form': AddFormHost,
  edit: EditHost,
  'edit-card': CardEditHost,
  settings: later(
    () => import('./settings/SettingsSheet'),
    (m) => m.SettingsSheet,
  ),
  paylasim: later(
    () => import('./sharing/SharingSheet'),
    (m) => m.SharingSheet,
  ),
  sihirbaz: later(
    () => import('./wizard/SetupWizard'),
    (m) => m.SetupWizard,
  ),
  tur: later(
    () => import('./tour/GuidedTour'),
    (m) => m.GuidedTour,
  ),
  import: later(
    () => import('./import/ImportDialog'),
    (m) => m.ImportDialog,
  ),
};
