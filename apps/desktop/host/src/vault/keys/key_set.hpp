#pragma once
// Operations on the key hierarchy: master key (AMK), database key (DBK), the device wrap
// and the recovery wrap. Nothing here touches the disk except through Env's device store.
#include <optional>
#include <span>
#include <string_view>

#include "base/secret.hpp"
#include "vault/keys/keys_file.hpp"
#include "vault/store/env.hpp"

namespace tessarin::vault {

struct NewRecoveryWrap {
  RecoveryWrap wrap;
  SecretString recovery_key;  // canonical 24 symbols
};

// Fresh recovery key, fresh 16-byte salt, default Argon2id parameters.
NewRecoveryWrap new_recovery_wrap(const Env& env, const Key& amk);
RecoveryWrap build_recovery_wrap(const Env& env, const Key& amk, std::string_view canonical_rk,
                                 std::span<const std::uint8_t> salt, const KdfParams& kdf);

// version 1, created_at now, DBK sealed under the AMK, device wrap made for this user.
KeysFile build_keys_file(const Env& env, const Key& amk, const Key& dbk, RecoveryWrap recovery);

struct RenewedKeySet {
  KeysFile keys;  // holds dbk_prev_wrapped = old DBK under the new AMK
  Key amk;
  Key dbk;
  SecretString recovery_key;
};
RenewedKeySet renew_key_set(const Env& env, const Key& old_dbk);

// amk_device replaced by a protection for the current user.
// No reachable device store: unsupported_platform; store refuses: device_key_failed.
KeysFile device_wrap(const Env& env, KeysFile keys, const Key& amk);
// Any kind but this platform's, a missing or unreachable device secret, or a blob that
// does not open to 32 bytes: device_key_failed.
Key device_unwrap(const Env& env, const KeysFile& keys);

// recovery_key_invalid / keys_corrupt (parameters) / crypto / recovery_key_wrong.
Key unlock_with_recovery_key(const KeysFile& keys, std::string_view text);

Key unwrap_dbk(const KeysFile& keys, const Key& amk);                        // keys_corrupt
std::optional<Key> unwrap_prev_dbk(const KeysFile& keys, const Key& amk);    // keys_corrupt
// Canonical key; recovery_key_hidden when confirmed, keys_corrupt when it does not open.
SecretString reveal_recovery_key(const KeysFile& keys, const Key& amk);

}  // namespace tessarin::vault
