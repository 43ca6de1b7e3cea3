/*
 * Wraps libsodium, libargon2 and OpenSSL behind functions that either return a complete result or
 * throw VaultError. Sealing and opening share one blob layout, and the label versions simply pass
 * the label's bytes as associated data to the general ones. Key derivation has two routes: slow
 * Argon2id for the recovery key text, and fast HKDF for a backup key drawn from the already
 * random-strength master key. Opening takes the error code from its caller, because the same
 * failed tag means different things for different blobs.
 */
#include "vault/keys/crypto.hpp"

#include <argon2.h>
#include <openssl/core_names.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <sodium.h>

#include "platform/random.hpp"

namespace tessarin::vault {
namespace {

// Label bytes are authenticated with each blob or fed into derivation, so changing one makes
// existing data unopenable. These checks catch a changed length, not a same-length edit.
static_assert(kLabelAmkUnderRecovery.size() == 12);
static_assert(kLabelDbk.size() == 9);
static_assert(kLabelRecoveryText.size() == 13);
static_assert(kLabelPrevDbk.size() == 14);
static_assert(kLabelBackupKey.size() == 16);
static_assert(kLabelDeviceEntropy.size() == 8);
// The header spells these sizes out without including libsodium, so they are tied to the library's
// values here.
static_assert(kNonceSize == crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
static_assert(kTagSize == crypto_aead_xchacha20poly1305_ietf_ABYTES);
static_assert(kKeySize == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

// A view, not a copy: the text must outlive the call that uses it.
std::span<const std::uint8_t> as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The output is sized up front: a 32-byte key gives 24 + 32 + 16 = 72 bytes. The nonce is drawn
// afresh for each call, since repeating one under the same key would break the cipher; at 24
// bytes, random choice makes a repeat negligible.
Bytes seal_with_ad(const Key& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> plaintext,
                   platform::RandomSource& random) {
  Bytes out(kNonceSize + plaintext.size() + kTagSize);
  random.fill(std::span(out.data(), kNonceSize));
  unsigned long long written = 0;
  if (crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + kNonceSize, &written, plaintext.data(),
                                                 plaintext.size(), ad.data(), ad.size(), nullptr, out.data(),
                                                 key.data()) != 0 ||
      written != plaintext.size() + kTagSize)
    throw VaultError(ErrorCode::crypto);
  return out;
}

Bytes seal(const Key& key, std::string_view label, std::span<const std::uint8_t> plaintext,
           platform::RandomSource& random) {
  return seal_with_ad(key, as_bytes(label), plaintext, random);
}

SecretBytes open_with_ad(const Key& key, std::span<const std::uint8_t> ad, std::span<const std::uint8_t> blob,
                         ErrorCode failure) {
  // Must come before the subtraction below, which would wrap around to a huge size for a short
  // blob. Exactly 40 bytes passes and yields an empty plaintext.
  if (blob.size() < kSealOverhead) throw VaultError(failure);
  SecretBytes plain(blob.size() - kSealOverhead);
  unsigned long long written = 0;
  // The tag is verified over ciphertext and associated data together, so a wrong key, a wrong
  // label and altered bytes all end in the same failure.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &written, nullptr, blob.data() + kNonceSize,
                                                 blob.size() - kNonceSize, ad.data(), ad.size(), blob.data(),
                                                 key.data()) != 0)
    throw VaultError(failure);
  plain.truncate(static_cast<std::size_t>(written));
  return plain;
}

SecretBytes open_bytes(const Key& key, std::string_view label, std::span<const std::uint8_t> blob,
                       ErrorCode failure) {
  return open_with_ad(key, as_bytes(label), blob, failure);
}

Key open_key(const Key& key, std::string_view label, std::span<const std::uint8_t> blob, ErrorCode failure) {
  // Checked before the cipher runs: a blob of the wrong size can never hold a key.
  if (blob.size() != kSealOverhead + kKeySize) throw VaultError(failure);
  SecretBytes plain = open_bytes(key, label, blob, failure);
  return Key(plain.span());
}

Key random_key(platform::RandomSource& random) {
  Key key;
  random.fill(key.mut());
  return key;
}

Bytes random_bytes(platform::RandomSource& random, std::size_t n) {
  Bytes out(n);
  random.fill(out);
  return out;
}

void argon2id(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
              std::span<const std::uint8_t> secret, std::span<const std::uint8_t> ad, std::uint32_t m_kib,
              std::uint32_t t, std::uint32_t p, std::span<std::uint8_t> out) {
  argon2_context ctx{};
  ctx.out = out.data();
  ctx.outlen = static_cast<std::uint32_t>(out.size());
  ctx.pwd = const_cast<std::uint8_t*>(password.data());
  ctx.pwdlen = static_cast<std::uint32_t>(password.size());
  ctx.salt = const_cast<std::uint8_t*>(salt.data());
  ctx.saltlen = static_cast<std::uint32_t>(salt.size());
  // An absent input goes in as null with length 0, which libargon2 takes as not given.
  ctx.secret = secret.empty() ? nullptr : const_cast<std::uint8_t*>(secret.data());
  ctx.secretlen = static_cast<std::uint32_t>(secret.size());
  ctx.ad = ad.empty() ? nullptr : const_cast<std::uint8_t*>(ad.data());
  ctx.adlen = static_cast<std::uint32_t>(ad.size());
  ctx.t_cost = t;
  ctx.m_cost = m_kib;
  // Lanes change the derived value, while threads only set how many run at once. Both must be p or
  // the work would not match the requested parallelism.
  ctx.lanes = p;
  ctx.threads = p;
  ctx.version = ARGON2_VERSION_13;
  // The default flags leave the password and secret buffers unwiped, so the const_casts above do
  // not lead to writes into the caller's data.
  ctx.flags = ARGON2_DEFAULT_FLAGS;
  if (argon2_ctx(&ctx, Argon2_id) != ARGON2_OK) {
    // No partial output is left in the caller's buffer when this throws.
    sodium_memzero(out.data(), out.size());
    throw VaultError(ErrorCode::crypto);
  }
}

// The range check runs first and caps memory at 1048576 KiB, which is 1 GiB, before anything is
// allocated for the derivation.
Key derive_recovery_kek(std::string_view canonical_rk, std::span<const std::uint8_t> salt, const KdfParams& params) {
  if (params.m_kib < 8 || params.m_kib > 1048576 || params.t < 1 || params.t > 16 || params.p < 1 ||
      params.p > 8 || salt.size() < 8)
    throw VaultError(ErrorCode::keys_corrupt);
  // Argon2 needs at least 8 KiB per lane: m 16 with p 4 is within both ranges but falls short of
  // 32. By now p is at most 8, so the product cannot overflow.
  if (params.m_kib < 8 * params.p) throw VaultError(ErrorCode::crypto);
  Key kek;
  argon2id(as_bytes(canonical_rk), salt, {}, {}, params.m_kib, params.t, params.p, kek.mut());
  return kek;
}

void hkdf_sha256(std::span<const std::uint8_t> salt, std::span<const std::uint8_t> ikm,
                 std::span<const std::uint8_t> info, std::span<std::uint8_t> out) {
  EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
  EVP_KDF_CTX* ctx = kdf ? EVP_KDF_CTX_new(kdf) : nullptr;
  // The context holds its own reference to the algorithm, so this one can go at once; freeing null
  // is harmless.
  EVP_KDF_free(kdf);
  if (!ctx) throw VaultError(ErrorCode::crypto);
  // An empty octet string must still point somewhere for OpenSSL to accept it.
  static std::uint8_t empty = 0;
  auto ptr = [](std::span<const std::uint8_t> s) { return const_cast<std::uint8_t*>(s.empty() ? &empty : s.data()); };
  char digest[] = "SHA256";
  // The array stores pointers, not copies, so the digest name and all inputs must stay alive until
  // the derive call returns. The digest length 0 makes OpenSSL measure the string itself.
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, ptr(ikm), ikm.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, ptr(salt), salt.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, ptr(info), info.size()),
      OSSL_PARAM_construct_end(),
  };
  const int rc = EVP_KDF_derive(ctx, out.data(), out.size(), params);
  // Freed before the result is checked, so the throwing path does not leak it.
  EVP_KDF_CTX_free(ctx);
  if (rc != 1) {
    sodium_memzero(out.data(), out.size());
    throw VaultError(ErrorCode::crypto);
  }
}

// A different salt gives a different key from the same master key, so both the master key and the
// backup's own salt are needed to derive it again.
Key derive_backup_key(const Key& amk, std::span<const std::uint8_t> backup_salt) {
  Key bk;
  hkdf_sha256(backup_salt, amk.span(), as_bytes(kLabelBackupKey), bk.mut());
  return bk;
}

}  // namespace tessarin::vault
