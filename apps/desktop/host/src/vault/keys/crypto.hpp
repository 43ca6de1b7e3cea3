#pragma once
// Cryptographic primitives of the vault: sealed blobs (XChaCha20-Poly1305 with a context
// label as associated data), Argon2id and HKDF-SHA256.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/error.hpp"
#include "base/hex.hpp"
#include "base/secret.hpp"
#include "platform/device_key.hpp"

namespace tessarin::platform {
class RandomSource;
}

namespace tessarin::vault {

// Context labels, one per role, so a blob of one role never opens as another.
// Fixed forever once vaults exist.
inline constexpr std::string_view kLabelAmkUnderRecovery = "ts.amk.rk.v1";        // 12 bytes
inline constexpr std::string_view kLabelDbk = "ts.dbk.v1";                        // 9 bytes
inline constexpr std::string_view kLabelRecoveryText = "ts.rk.text.v1";           // 13 bytes
inline constexpr std::string_view kLabelPrevDbk = "ts.dbk.prev.v1";               // 14 bytes
inline constexpr std::string_view kLabelBackupKey = "ts.backup.key.v1";           // 16 bytes
inline constexpr std::string_view kLabelDeviceEntropy = platform::kDeviceContext;  // 8 bytes

inline constexpr std::size_t kNonceSize = 24;
inline constexpr std::size_t kTagSize = 16;
inline constexpr std::size_t kSealOverhead = kNonceSize + kTagSize;

// nonce(24) ‖ ciphertext ‖ tag(16). Throws crypto if the cipher fails.
Bytes seal(const Key& key, std::string_view label, std::span<const std::uint8_t> plaintext,
           platform::RandomSource& random);
// Same, with caller-given associated data (backup files authenticate their whole prefix).
Bytes seal_with_ad(const Key& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> plaintext,
                   platform::RandomSource& random);

// Opening fails with the caller's code: blob under 40 bytes, bad tag, or for open_key a
// plaintext that is not exactly 32 bytes.
Key open_key(const Key& key, std::string_view label, std::span<const std::uint8_t> blob, ErrorCode failure);
SecretBytes open_bytes(const Key& key, std::string_view label, std::span<const std::uint8_t> blob, ErrorCode failure);
SecretBytes open_with_ad(const Key& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> blob,
                         ErrorCode failure);

Key random_key(platform::RandomSource& random);
Bytes random_bytes(platform::RandomSource& random, std::size_t n);

struct KdfParams {
  std::uint32_t m_kib = 65536;
  std::uint32_t t = 3;
  std::uint32_t p = 1;
  bool operator==(const KdfParams&) const = default;
};

// Recovery wrapping key: Argon2id v0x13 over the 24 canonical symbols. Parameters outside
// m 8..1048576, t 1..16, p 1..8 or a salt under 8 bytes: keys_corrupt; m below 8*p or a
// failing derivation: crypto.
Key derive_recovery_kek(std::string_view canonical_rk, std::span<const std::uint8_t> salt, const KdfParams& params);

// Plain Argon2id (version 0x13) with optional secret and associated data; crypto on failure.
void argon2id(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
              std::span<const std::uint8_t> secret, std::span<const std::uint8_t> ad, std::uint32_t m_kib,
              std::uint32_t t, std::uint32_t p, std::span<std::uint8_t> out);

// HKDF-SHA256 (extract and expand); crypto on failure.
void hkdf_sha256(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> ikm,
                 std::span<const std::uint8_t> info, std::span<std::uint8_t> out);

// Backup key: HKDF-SHA256(salt = backup salt, ikm = AMK, info = backup-key label), 32 bytes.
Key derive_backup_key(const Key& amk, std::span<const std::uint8_t> backup_salt);

}  // namespace tessarin::vault
