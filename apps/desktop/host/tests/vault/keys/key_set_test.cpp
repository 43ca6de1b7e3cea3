// The key hierarchy: recovery wrap, device wrap, database key, renewal and reveal.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/fakes.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace {

// Builds one complete key file over fake random, clock and device services, then opens, damages
// and renews it in memory. Two routes lead to the AMK, the device wrap and the recovery key, and
// the AMK in turn opens the DBK, the previous DBK and the stored recovery text. Each case takes a
// fresh Fixture and alters copies of its keys, so a damaged field cannot affect a later check. The
// error codes matter as much as the values, since they tell a bad device wrap, a mistyped key, a
// wrong key and a corrupt file apart.
constexpr KdfParams kFast{8, 1, 1};
constexpr std::string_view kRk = "ABCDEFGHJKMNPQRSTVWXYZ01";

// Members initialise in declaration order, and each one uses those above it: env needs world, the
// keys need env.random, and the file needs both keys. Do not reorder them.
struct Fixture {
  test::FakeWorld world;
  Env env = world.env();
  Key amk = random_key(env.random);
  Key dbk = random_key(env.random);
  KeysFile keys = build_keys_file(env, amk, dbk, build_recovery_wrap(env, amk, kRk, Bytes(16, 3), kFast));
};

TEST(KeySet, NormalOpeningIsDeviceUnwrapThenDbk) {
  Fixture f;
  const Key amk = device_unwrap(f.env, f.keys);
  EXPECT_EQ(amk, f.amk);
  EXPECT_EQ(unwrap_dbk(f.keys, amk), f.dbk);
  EXPECT_FALSE(unwrap_prev_dbk(f.keys, amk).has_value());
  EXPECT_EQ(f.keys.amk_device.kind, "secret-service");
  // Sealing adds 40 bytes: a 32-byte key becomes 72, and the 24-character recovery text below
  // becomes 64.
  EXPECT_EQ(f.keys.dbk_wrapped.size(), 72u);
  EXPECT_EQ(f.keys.recovery.amk_wrapped.size(), 72u);
  EXPECT_EQ(f.keys.recovery.rk_text_wrapped->size(), 64u);
}

TEST(KeySet, DeviceUnwrapFailsAsDeviceKeyFailed) {
  Fixture f;
  // The kind must match exactly, including case, even though the blob itself would still open.
  for (const char* kind : {"dpapi", "tpm", "", "Secret-Service"}) {
    KeysFile k = f.keys;
    k.amk_device.kind = kind;
    EXPECT_VAULT_ERROR(device_unwrap(f.env, k), ErrorCode::device_key_failed);
  }
  KeysFile tampered = f.keys;
  tampered.amk_device.blob[30] ^= 1;
  EXPECT_VAULT_ERROR(device_unwrap(f.env, tampered), ErrorCode::device_key_failed);
  // 39 bytes is one less than the sealing overhead, so there is not even room for an empty
  // message.
  tampered.amk_device.blob.resize(39);
  EXPECT_VAULT_ERROR(device_unwrap(f.env, tampered), ErrorCode::device_key_failed);
  // A keyring that lost the device secret.
  f.world.device.lose();
  EXPECT_VAULT_ERROR(device_unwrap(f.env, f.keys), ErrorCode::device_key_failed);
  // Wrapping again makes a new secret and a wrap that opens.
  const KeysFile rewrapped = device_wrap(f.env, f.keys, f.amk);
  EXPECT_EQ(device_unwrap(f.env, rewrapped), f.amk);
  // The DBK is wrapped under the AMK, not the device secret, so a new device wrap leaves it
  // untouched.
  EXPECT_EQ(rewrapped.dbk_wrapped, f.keys.dbk_wrapped);
}

TEST(KeySet, RecoveryKeyOpensTheMasterKeyHoweverItIsTyped) {
  Fixture f;
  EXPECT_EQ(unlock_with_recovery_key(f.keys, kRk), f.amk);
  EXPECT_EQ(unlock_with_recovery_key(f.keys, "abcd efgh-jkmn_pqrs\ntvwx yzOI"), f.amk);
  // U is outside the alphabet, so the text is refused as invalid; the next key is well formed but
  // ends in 2 instead of 1, so it fails as wrong.
  EXPECT_VAULT_ERROR(unlock_with_recovery_key(f.keys, "ABCDEFGHJKMNPQRSTVWXYZ0U"), ErrorCode::recovery_key_invalid);
  EXPECT_VAULT_ERROR(unlock_with_recovery_key(f.keys, "ABCDEFGHJKMNPQRSTVWXYZ02"), ErrorCode::recovery_key_wrong);
}

TEST(KeySet, RecoveryUnlockFailuresFollowTheKeyFile) {
  Fixture f;
  KeysFile k = f.keys;
  k.recovery.amk_wrapped[40] ^= 0x10;  // one hexadecimal digit
  EXPECT_VAULT_ERROR(unlock_with_recovery_key(k, kRk), ErrorCode::recovery_key_wrong);
  // Argon2 needs 8 KiB per lane, so 8 KiB with two lanes fails in the derivation itself, while 16
  // KiB with two lanes runs but yields another key.
  struct Case {
    KdfParams kdf;
    ErrorCode code;
  } cases[] = {{{1048577, 1, 1}, ErrorCode::keys_corrupt},
               {{8, 17, 1}, ErrorCode::keys_corrupt},
               {{8, 1, 2}, ErrorCode::crypto},
               {{16, 1, 2}, ErrorCode::recovery_key_wrong}};
  for (const auto& c : cases) {
    k = f.keys;
    k.recovery.kdf = c.kdf;
    EXPECT_VAULT_ERROR(unlock_with_recovery_key(k, kRk), c.code);
  }
  k = f.keys;
  // Argon2 takes no salt shorter than 8 bytes.
  k.recovery.salt.resize(7);
  EXPECT_VAULT_ERROR(unlock_with_recovery_key(k, kRk), ErrorCode::keys_corrupt);
}

TEST(KeySet, DatabaseKeysOpenOnlyUnderTheirOwnLabels) {
  Fixture f;
  KeysFile k = f.keys;
  k.dbk_wrapped[50] ^= 1;
  EXPECT_VAULT_ERROR(unwrap_dbk(k, f.amk), ErrorCode::keys_corrupt);
  // A current-DBK blob placed in the previous-DBK field does not open as one.
  k = f.keys;
  k.dbk_prev_wrapped = k.dbk_wrapped;
  EXPECT_VAULT_ERROR(unwrap_prev_dbk(k, f.amk), ErrorCode::keys_corrupt);
  EXPECT_VAULT_ERROR(unwrap_dbk(f.keys, Key(Bytes(32, 9))), ErrorCode::keys_corrupt);
}

TEST(KeySet, RevealGivesTheKeyUntilConfirmed) {
  Fixture f;
  EXPECT_EQ(reveal_recovery_key(f.keys, f.amk).view(), kRk);
  KeysFile confirmed = f.keys;
  confirmed.recovery.rk_text_wrapped.reset();
  EXPECT_VAULT_ERROR(reveal_recovery_key(confirmed, f.amk), ErrorCode::recovery_key_hidden);
  KeysFile garbled = f.keys;
  const std::string not_a_key = "this is not a recovery!";
  // Sealed correctly under the right key and label, so the seal opens and only the check of the
  // 23-character text inside can refuse it.
  garbled.recovery.rk_text_wrapped =
      seal(f.amk, kLabelRecoveryText, Bytes(not_a_key.begin(), not_a_key.end()), f.env.random);
  EXPECT_VAULT_ERROR(reveal_recovery_key(garbled, f.amk), ErrorCode::keys_corrupt);
  garbled.recovery.rk_text_wrapped->back() ^= 1;
  EXPECT_VAULT_ERROR(reveal_recovery_key(garbled, f.amk), ErrorCode::keys_corrupt);
}

TEST(KeySet, RenewalReplacesEverythingAndCarriesThePreviousDbk) {
  Fixture f;
  const RenewedKeySet r = renew_key_set(f.env, f.dbk);
  EXPECT_FALSE(r.amk == f.amk);
  EXPECT_FALSE(r.dbk == f.dbk);
  EXPECT_NE(r.recovery_key.view(), kRk);
  // The renewed set uses the default cost, not kFast.
  EXPECT_EQ(r.keys.recovery.kdf, KdfParams{});
  EXPECT_EQ(r.keys.recovery.salt.size(), 16u);
  EXPECT_EQ(device_unwrap(f.env, r.keys), r.amk);
  EXPECT_EQ(unwrap_dbk(r.keys, r.amk), r.dbk);
  EXPECT_EQ(*unwrap_prev_dbk(r.keys, r.amk), f.dbk);
  EXPECT_EQ(reveal_recovery_key(r.keys, r.amk).view(), r.recovery_key.view());
  EXPECT_EQ(unlock_with_recovery_key(r.keys, format_recovery_key(r.recovery_key.view()).view()), r.amk);
  EXPECT_VAULT_ERROR(unlock_with_recovery_key(r.keys, kRk), ErrorCode::recovery_key_wrong);
}

}  // namespace
}  // namespace tessarin::vault
