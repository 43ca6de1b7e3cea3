// The shared interface kit: every screen and layer draws with these, never with copies.
export { Amount, SummaryAmount, withoutMarker } from './Amount';
export { CardFace, labelFace, type CardFaceProps } from './CardFace';
export { BankBadge, KindIcon } from './KindIcon';
export { Icon, type AnyIconName, type CategoryIconName, type MarkIconName } from './icons';
export { KIND_LOOK, categoryLook, itemDot, kindLook, labelBank } from './kinds';
export { Modal, type ModalVariant } from './Modal';
export { INERT_SCOPE } from './modalFocus';
export { Empty, Panel } from './Panel';
export { Segmented, type Segment } from './Segmented';
export { UsageMeter, UsageRing } from './UsageRing';
export * from './fields';
export * as field from './fieldKinds';
export {
  BankAndName,
  BankPicker,
  InlineAdd,
  ChoiceField,
  DayStepper,
  Disclosure,
  Note,
  OwnerPicker,
  SelectField,
  TextField,
  described,
} from './Form';
export {
  declareForm,
  fieldId,
  readFields,
  useDeclaredForm,
  useForm,
  type DeclaredForm,
  type FieldSpec,
  type Fields,
  type FormSpec,
  type FormState,
  type Values,
} from './formEngine';
export { OwnerBadge, Swatches } from './Owners';
