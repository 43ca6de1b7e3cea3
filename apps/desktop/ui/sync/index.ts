export { backendConfig, backendConfigured, type BackendConfig } from './config';
export { SunucuHatasi, sunucuMesaji } from './errors';
export {
  createBackendClient,
  type BackendClient,
  type ClientOptions,
  type Oturum,
  type RestSecenekleri,
} from './client';
export { toBase64url, fromBase64url } from './base64url';
export { ENVELOPE_UNRECOGNISED, EnvelopeError } from './envelope';
export { generateIdentity, newUnitKey, wrapUnitKey, unwrapUnitKey, type Kimlik } from './keys';
export { encryptRecord, decryptRecord } from './records';
export { newRecoveryCode, normalizeRecoveryCode, sealIdentity, openIdentity } from './recovery';
export {
  prepareIdentity,
  restoreIdentity,
  KURTARMA_BILGISI_YOK,
  KURTARMA_KODU_ACMIYOR,
  type KimlikHazirligi,
} from './identity';
export { ROLLER, ROL_ETIKETI, canWrite, permissionsOf, type Rol, type Yetki } from './roles';
export {
  GonderimKesildi,
  ILK_DURUM,
  KIMLIK_GEREKLI,
  createUnit,
  startSharing,
  syncOnce,
  recordKey,
  type BirimDurumu,
  type Davet,
  type EsitlemeDurumu,
  type EsitlemeSonucu,
  type IdGenerator,
} from './cycle';
export { ensureOwnerIds, recordsByOwner } from './owners';
export {
  listMembers,
  inviteMember,
  changeRole,
  removeMember,
  describeInvitation,
  acceptInvitation,
  declineInvitation,
  EPOSTA_GECERSIZ,
  YALNIZ_YONETICI,
  KURUCU_CIKARILAMAZ,
  type DavetAyrinti,
  type Uye,
  type UyeDurumu,
} from './members';
export { writeGuard } from './guard';
