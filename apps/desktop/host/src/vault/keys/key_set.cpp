/*
 * Builds and opens the vault's key hierarchy. The AMK is wrapped twice, under a key derived from
 * the recovery key and by the device, so either route gets it back; the AMK in turn seals the
 * database key and the recovery key's text. Building runs from the recovery wrap through the keys
 * file to the device wrap, and opening first recovers the AMK, then uses it for the rest.
 */
#include "vault/keys/key_set.hpp"

#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace {

std::span<const std::uint8_t> as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string now_text(const Env& env) { return platform::utc_millis(env.clock.now()); }

}  // namespace

// Salt and parameters come from the caller, so a restore can pass the backup header's values and
// derive the same wrapping key again.
RecoveryWrap build_recovery_wrap(const Env& env, const Key& amk, std::string_view canonical_rk,
                                 std::span<const std::uint8_t> salt, const KdfParams& kdf) {
  const Key kek = derive_recovery_kek(canonical_rk, salt, kdf);
  RecoveryWrap wrap;
  wrap.kdf = kdf;
  wrap.salt.assign(salt.begin(), salt.end());
  wrap.amk_wrapped = seal(kek, kLabelAmkUnderRecovery, amk.span(), env.random);
  // Sealed under the AMK, not the derived key, so reveal_recovery_key can show the text once the
  // AMK is held.
  wrap.rk_text_wrapped = seal(amk, kLabelRecoveryText, as_bytes(canonical_rk), env.random);
  wrap.created_at = now_text(env);
  return wrap;
}

NewRecoveryWrap new_recovery_wrap(const Env& env, const Key& amk) {
  SecretString rk = generate_recovery_key(env.random);
  const Bytes salt = random_bytes(env.random, 16);
  RecoveryWrap wrap = build_recovery_wrap(env, amk, rk.view(), salt, KdfParams{});
  return {std::move(wrap), std::move(rk)};
}

KeysFile build_keys_file(const Env& env, const Key& amk, const Key& dbk, RecoveryWrap recovery) {
  KeysFile keys;
  keys.version = 1;
  keys.created_at = now_text(env);
  keys.dbk_wrapped = seal(amk, kLabelDbk, dbk.span(), env.random);
  keys.recovery = std::move(recovery);
  return device_wrap(env, std::move(keys), amk);
}

RenewedKeySet renew_key_set(const Env& env, const Key& old_dbk) {
  Key amk = random_key(env.random);
  Key dbk = random_key(env.random);
  NewRecoveryWrap recovery = new_recovery_wrap(env, amk);
  KeysFile keys = build_keys_file(env, amk, dbk, std::move(recovery.wrap));
  // The old database key goes under the new AMK, so one AMK opens both database keys.
  keys.dbk_prev_wrapped = seal(amk, kLabelPrevDbk, old_dbk.span(), env.random);
  return {std::move(keys), std::move(amk), std::move(dbk), std::move(recovery.recovery_key)};
}

KeysFile device_wrap(const Env& env, KeysFile keys, const Key& amk) {
  keys.amk_device.blob = env.device.protect(amk, env.random);
  keys.amk_device.kind = std::string(env.device.kind());
  return keys;
}

Key device_unwrap(const Env& env, const KeysFile& keys) {
  if (keys.amk_device.kind != env.device.kind()) throw VaultError(ErrorCode::device_key_failed);
  // A length from 4294967296 up does not fit in 32 bits.
  if (keys.amk_device.blob.size() >= (std::size_t{1} << 32)) throw VaultError(ErrorCode::device_key_failed);
  return env.device.unprotect(keys.amk_device.blob);
}

// Normalizing comes first because the derivation runs over the canonical symbols; a well-formed
// but different key fails only at the tag, as recovery_key_wrong.
Key unlock_with_recovery_key(const KeysFile& keys, std::string_view text) {
  const SecretString rk = normalize_recovery_key(text);
  const Key kek = derive_recovery_kek(rk.view(), keys.recovery.salt, keys.recovery.kdf);
  return open_key(kek, kLabelAmkUnderRecovery, keys.recovery.amk_wrapped, ErrorCode::recovery_key_wrong);
}

Key unwrap_dbk(const KeysFile& keys, const Key& amk) {
  return open_key(amk, kLabelDbk, keys.dbk_wrapped, ErrorCode::keys_corrupt);
}

// Empty means no previous key is stored; one that is stored but does not open throws keys_corrupt.
std::optional<Key> unwrap_prev_dbk(const KeysFile& keys, const Key& amk) {
  if (!keys.dbk_prev_wrapped) return std::nullopt;
  return open_key(amk, kLabelPrevDbk, *keys.dbk_prev_wrapped, ErrorCode::keys_corrupt);
}

SecretString reveal_recovery_key(const KeysFile& keys, const Key& amk) {
  if (!keys.recovery.rk_text_wrapped) throw VaultError(ErrorCode::recovery_key_hidden);
  const SecretBytes text =
      open_bytes(amk, kLabelRecoveryText, *keys.recovery.rk_text_wrapped, ErrorCode::keys_corrupt);
  try {
    return normalize_recovery_key(text.view());
  } catch (const VaultError&) {
    // The text came from the keys file, not from typing, so a malformed one is reported as file
    // damage.
    throw VaultError(ErrorCode::keys_corrupt);
  }
}

}  // namespace tessarin::vault
