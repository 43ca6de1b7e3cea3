// The shared interface kit: every screen and layer draws with these, never with copies.
export { Amount, SummaryAmount, withoutMarker } from './Amount';
export { CardFace, labelFace } from './CardFace';
export { BankBadge, KindIcon } from './KindIcon';
export { Icon } from './icons';
export { KIND_LOOK, categoryLook, itemDot, kindLook, labelBank } from './kinds';
export { Modal } from './Modal';
export { INERT_SCOPE } from './modalFocus';
export { Empty, Panel } from './Panel';
export { Segmented } from './Segmented';
export { UsageMeter, UsageRing } from './UsageRing';
export * from './fields';
export { BankAndName, BankPicker, InlineAdd, ChoiceField, DayStepper, Disclosure, Note, OwnerPicker, SelectField, TextField, described, fieldId, readAll, useForm, } from './Form';
export { OwnerBadge, Swatches } from './Owners';
