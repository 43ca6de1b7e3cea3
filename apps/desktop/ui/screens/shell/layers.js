import { DetailHost } from '../detail/DetailDrawer';
import { AddChooser } from '../forms/AddChooser';
import { CardEditHost } from '../forms/CardForm';
import { AddFormHost, EditHost } from '../forms/hosts';
import { ImportDialog } from '../import/ImportDialog';
import { PayHost } from '../pay/PayHost';
import { QuickDialog } from '../quick/QuickDialog';
import { SettingsSheet } from '../settings/SettingsSheet';
import { SharingSheet } from '../sharing/SharingSheet';
import { StatementHost } from '../statement/StatementForm';
import { GuidedTour } from '../tour/GuidedTour';
import { SetupWizard } from '../wizard/SetupWizard';
/** The host of each layer type; a layer's screen registers its host here. */
export const LAYER_HOSTS = {
    detail: DetailHost,
    pay: PayHost,
    statement: StatementHost,
    hizli: QuickDialog,
    add: AddChooser,
    'add-form': AddFormHost,
    edit: EditHost,
    'edit-card': CardEditHost,
    settings: SettingsSheet,
    paylasim: SharingSheet,
    sihirbaz: SetupWizard,
    tur: GuidedTour,
    import: ImportDialog,
};
export const hasLayer = (type) => type in LAYER_HOSTS;
