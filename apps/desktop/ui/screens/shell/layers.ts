import type { ComponentType } from 'react';
import type { Katman } from '../../app/state';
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

export type LayerType =
  | 'detail'
  | 'pay'
  | 'statement'
  | 'hizli'
  | 'add'
  | 'add-form'
  | 'edit'
  | 'edit-card'
  | 'settings'
  | 'paylasim'
  | 'import'
  | 'sihirbaz'
  | 'tur';

export type LayerHost = ComponentType<{ katman: Katman }>;

/** The host of each layer type; a layer's screen registers its host here. */
export const LAYER_HOSTS: Partial<Record<LayerType, LayerHost>> = {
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

export const hasLayer = (type: string): boolean => type in LAYER_HOSTS;
