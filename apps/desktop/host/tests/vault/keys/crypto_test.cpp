// Sealed blobs, Argon2id and HKDF: layouts and published vectors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/hex.hpp"
#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "vault/keys/crypto.hpp"

namespace tessarin::vault {
namespace {

// The result is dereferenced without a check, so the text must be valid hexadecimal.
Bytes hex(std::string_view text) { return *from_hex(text); }
Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }
// Consecutive byte values, wrapping past 255: `range(0xf0, 10)` gives f0 to f9.
Bytes range(std::uint8_t from, std::size_t n) {
  Bytes out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(from + i);
  return out;
}

// Hands out exactly the bytes it was given, so a nonce can be chosen.
class ScriptedRandom : public platform::RandomSource {
 public:
  explicit ScriptedRandom(Bytes bytes) : bytes_(std::move(bytes)) {}
  void fill(std::span<std::uint8_t> out) override {
    // A fatal assertion returns from the function, which gtest allows only where the return type
    // is void. Asking for more bytes than were scripted fails the test and leaves `out` unfilled.
    ASSERT_LE(pos_ + out.size(), bytes_.size());
    for (auto& b : out) b = bytes_[pos_++];
  }

 private:
  Bytes bytes_;
  // Carries on between calls, so successive fills receive successive bytes.
  std::size_t pos_ = 0;
};

TEST(Seal, MatchesThePublishedXChaCha20Poly1305VectorAsNonceCiphertextTag) {
  // draft-irtf-cfrg-xchacha, AEAD_XChaCha20_Poly1305 test vector.
  const std::string plaintext =
      "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the future, sunscreen "
      "would be it.";
  const Bytes ad = hex("50515253c0c1c2c3c4c5c6c7");
  const Key key(range(0x80, 32));
  // The 24 bytes 40 to 57 reappear as the first line of the expected blob, followed by the
  // ciphertext and the 16-byte tag.
  ScriptedRandom nonce(range(0x40, 24));
  const Bytes blob = seal_with_ad(key, ad, bytes_of(plaintext), nonce);
  EXPECT_EQ(to_hex(blob),
            "404142434445464748494a4b4c4d4e4f5051525354555657"
            "bd6d179d3e83d43b9576579493c0e939572a1700252bfaccbed2902c21396cbb731c7f1b0b4aa6440bf3a82f4eda7e39ae64c67"
            "08c54c216cb96b72e1213b4522f8c9ba40db5d945b11b69b982c1bb9e3f3fac2bc369488f76b2383565d3fff921f9664c97637da"
            "9768812f615c68b13b52e"
            "c0875924c1c7987947deafd8780acf49");
  // Opening takes no separate nonce; it is read from the front of the blob.
  EXPECT_EQ(open_with_ad(key, ad, blob, ErrorCode::crypto).view(), plaintext);
}

TEST(Seal, LabelIsTheAssociatedData) {
  test::CountingRandom random;
  const Key key(range(1, 32));
  const Key payload(range(100, 32));
  const Bytes blob = seal(key, kLabelDbk, payload.span(), random);
  // 24 bytes of nonce, 32 of ciphertext and 16 of tag.
  ASSERT_EQ(blob.size(), 72u);  // a sealed key: 144 hexadecimal characters
  EXPECT_EQ(open_key(key, kLabelDbk, blob, ErrorCode::keys_corrupt), payload);
  // The same blob under any other role's label does not open.
  EXPECT_VAULT_ERROR(open_key(key, kLabelPrevDbk, blob, ErrorCode::keys_corrupt), ErrorCode::keys_corrupt);
  EXPECT_VAULT_ERROR(open_key(Key(range(2, 32)), kLabelDbk, blob, ErrorCode::db_key_wrong), ErrorCode::db_key_wrong);
  // Every byte is covered: nonce, ciphertext and tag.
  for (std::size_t i : {0u, 23u, 24u, 55u, 56u, 71u}) {
    // The positions are the first and last byte of each part: nonce 0 to 23, ciphertext 24 to 55,
    // tag 56 to 71.
    Bytes bad = blob;
    bad[i] ^= 0x01;
    EXPECT_VAULT_ERROR(open_key(key, kLabelDbk, bad, ErrorCode::recovery_key_wrong), ErrorCode::recovery_key_wrong);
  }
}

TEST(Seal, ShortBlobsAndWrongSizedKeysFailWithTheCallersCode) {
  test::CountingRandom random;
  const Key key(range(1, 32));
  // One byte less than a nonce and a tag together, so there is nothing that could be
  // authenticated.
  EXPECT_VAULT_ERROR(open_bytes(key, kLabelDbk, Bytes(39, 0), ErrorCode::backup_corrupt), ErrorCode::backup_corrupt);
  // An empty plaintext seals to exactly 40 bytes and opens.
  const Bytes empty = seal(key, kLabelDbk, {}, random);
  EXPECT_EQ(empty.size(), 40u);
  EXPECT_TRUE(open_bytes(key, kLabelDbk, empty, ErrorCode::crypto).empty());
  // A genuine 31-byte value where a key is expected.
  const Bytes short_key = seal(key, kLabelDbk, range(5, 31), random);
  // The blob authenticates, and the length check on the plaintext then fails with the same code.
  EXPECT_VAULT_ERROR(open_key(key, kLabelDbk, short_key, ErrorCode::keys_corrupt), ErrorCode::keys_corrupt);
}

TEST(Seal, LabelsAreDistinct) {
  // A set drops duplicates, so two equal labels would leave fewer than six. Equal labels would let
  // a blob sealed for one role open in another.
  const std::set<std::string_view> labels{kLabelAmkUnderRecovery, kLabelDbk,       kLabelRecoveryText,
                                          kLabelPrevDbk,          kLabelBackupKey, kLabelDeviceEntropy};
  EXPECT_EQ(labels.size(), 6u);
}

TEST(Argon2id, MatchesRfc9106) {
  Bytes out(32);
  // The arguments are password, salt, secret, associated data, memory in KiB, passes and lanes. 32
  // KiB is the least Argon2 allows for four lanes.
  argon2id(Bytes(32, 0x01), Bytes(16, 0x02), Bytes(8, 0x03), Bytes(12, 0x04), 32, 3, 4, out);
  EXPECT_EQ(to_hex(out), "0d640df58d78766c08c037a34a8b53c9d01ef0452d75b65eb52520e96b01e659");
}

TEST(Argon2id, RecoveryKekChecksParametersBeforeAnyWork) {
  const Bytes salt(16, 7);
  const std::string rk = "041061050R3GG28A1C60T3GF";
  // The first seven cases break a limit on a single value and blame the stored key data. In the
  // last, 8 KiB, one pass and two lanes each pass their own limit, but two lanes need 16 KiB, so
  // the error is `crypto`.
  struct Case {
    KdfParams kdf;
    std::size_t salt_size;
    ErrorCode code;
  } cases[] = {
      {{1048577, 1, 1}, 16, ErrorCode::keys_corrupt}, {{7, 1, 1}, 16, ErrorCode::keys_corrupt},
      {{8, 17, 1}, 16, ErrorCode::keys_corrupt},      {{8, 0, 1}, 16, ErrorCode::keys_corrupt},
      {{8, 1, 9}, 16, ErrorCode::keys_corrupt},       {{8, 1, 0}, 16, ErrorCode::keys_corrupt},
      {{8, 1, 1}, 7, ErrorCode::keys_corrupt},        {{8, 1, 2}, 16, ErrorCode::crypto},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kdf.m_kib) + "/" + std::to_string(c.kdf.t) + "/" + std::to_string(c.kdf.p));
    // The salt is cut to the case's size; 7 bytes is one below Argon2's minimum.
    EXPECT_VAULT_ERROR(derive_recovery_kek(rk, std::span(salt).first(c.salt_size), c.kdf), c.code);
  }
}

TEST(Argon2id, RecoveryKekIsArgon2idOverTheSymbols) {
  const Bytes salt = range(1, 16);
  const std::string rk = "041061050R3GG28A1C60T3GF";
  Bytes expected(32);
  // The password is the text of the 24 symbols as typed, not a decoded value, with no secret and
  // no associated data.
  argon2id(bytes_of(rk), salt, {}, {}, 64, 2, 2, expected);
  EXPECT_EQ(to_hex(derive_recovery_kek(rk, salt, {64, 2, 2}).span()), to_hex(expected));
  // One lane, as created vaults use: libsodium's independent Argon2id agrees, and the
  // value is pinned so the wiring (version, output size) cannot drift.
  Bytes sodium(32);
  // libsodium takes memory in bytes, so 8 * 1024 matches `m_kib` 8, and it always uses one lane.
  ASSERT_EQ(crypto_pwhash(sodium.data(), sodium.size(), rk.data(), rk.size(), salt.data(), 1, 8 * 1024,
                          crypto_pwhash_ALG_ARGON2ID13),
            0);
  EXPECT_EQ(to_hex(derive_recovery_kek(rk, salt, {8, 1, 1}).span()), to_hex(sodium));
  EXPECT_EQ(to_hex(sodium), "bd4ffb175d9f3354e5533166247b7e00ba31ec010bc7a35ac92fe4cf6888dae7");
}

TEST(Hkdf, MatchesRfc5869TestCase1) {
  Bytes out(42);
  // The order is salt, input key, info. The 42 output bytes exceed one 32-byte SHA-256 block, so
  // the expansion has to run a second round.
  hkdf_sha256(range(0x00, 13), Bytes(22, 0x0b), range(0xf0, 10), out);
  EXPECT_EQ(to_hex(out), "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865");
}

TEST(Hkdf, BackupKeyUsesTheSaltTheMasterKeyAndTheBackupLabel) {
  const Key amk(range(1, 32));
  // The value is pinned because a change to the salt's role, the label or the output size would
  // leave existing backups unreadable.
  EXPECT_EQ(to_hex(derive_backup_key(amk, range(0x21, 16)).span()),
            "db786ce6a6a149b64750e04a8f79e69e6494aad497dfcbdabb8bec2bfe2eeee4");
}

}  // namespace
}  // namespace tessarin::vault
