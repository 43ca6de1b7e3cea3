// The device secret in a real Secret Service. These run inside a private D-Bus session with
// its own gnome-keyring (scripts/tests/11-vault-keyring.sh sets PELUNDO_KEYRING_TEST=1); the
// offline case runs everywhere, on a bus that is switched off.
#include <gtest/gtest.h>
#include <libsecret/secret.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "platform/secret_service.hpp"
#include "support/backup_fixture.hpp"
#include "support/expect.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace {

// The returned pointer outlives the call because the schema is a function-local static. The entry
// with a null name ends the attribute list.
const SecretSchema* schema() {
  static const SecretSchema s = {"app.tessarin.desktop.device",
                                 SECRET_SCHEMA_NONE,
                                 {{"purpose", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Clearing an empty keyring is fine: libsecret then returns false but leaves the error null, so
// only the error is checked. A failed ASSERT here leaves just this helper, not the test that
// called it.
void clear_device_secret() {
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, "purpose", "amk-device", nullptr);
  ASSERT_EQ(error, nullptr);
}

// Writes through libsecret directly, past the store's own encoding, so a test can plant text that
// the store would not write itself. A second call with the same attribute updates the item, so
// "00ff" takes the place of "not hex".
void store_raw(const char* value) {
  GError* error = nullptr;
  ASSERT_TRUE(secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "test", value, nullptr, &error,
                                         "purpose", "amk-device", nullptr));
  ASSERT_EQ(error, nullptr);
}

class DeviceSecretService : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* flag = std::getenv("PELUNDO_KEYRING_TEST");
    // A skip in SetUp keeps the test body from running, but TearDown still runs. That is why
    // TearDown asks IsSkipped() before it touches a keyring, which could otherwise be the
    // developer's own.
    if (!flag || std::string(flag) != "1") GTEST_SKIP() << "needs a private keyring session";
    clear_device_secret();
  }
  void TearDown() override {
    if (!IsSkipped()) clear_device_secret();
  }
  platform::DeviceSecretStore& store = platform::secret_service_store();
};

TEST_F(DeviceSecretService, CreatesOneSecretAndKeepsIt) {
  EXPECT_EQ(store.kind(), "secret-service");
  // get() does not create anything: on the keyring that SetUp has just emptied it must fail, and
  // only get_or_create() may fill it.
  EXPECT_VAULT_ERROR(store.get(), ErrorCode::device_key_failed);
  const Key first = store.get_or_create(platform::system_random());
  // The random source would give other bytes on a second draw, so equality shows that the stored
  // secret was read back.
  EXPECT_EQ(store.get_or_create(platform::system_random()), first);
  EXPECT_EQ(store.get(), first);
}

TEST_F(DeviceSecretService, AMalformedSecretIsRefusedNotReplaced) {
  store_raw("not hex");
  EXPECT_VAULT_ERROR(store.get(), ErrorCode::device_key_failed);
  // Replacing an unreadable secret would make every wrap sealed under the old one impossible to
  // open, so even the creating call must fail here.
  EXPECT_VAULT_ERROR(store.get_or_create(platform::system_random()), ErrorCode::device_key_failed);
  // Valid hex this time, but it decodes to two bytes, too short for a key.
  store_raw("00ff");
  EXPECT_VAULT_ERROR(store.get(), ErrorCode::device_key_failed);
}

TEST_F(DeviceSecretService, LostSecretIsHealedWithTheRecoveryKey) {
  test::OpenVaultFixture f;
  // Real randomness and the real keyring-backed device key, with the fixture's clock, files and
  // folder. The fixture's own create() is not used because it would wrap the key with the fake
  // device.
  Env real{platform::system_random(), f.world.clock, f.plain, platform::system_device_key()};
  const Key amk = random_key(real.random);
  const std::uint8_t salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  create_vault_files(real, f.dir, amk, build_recovery_wrap(real, amk, test::kKnownRk, salt, {8, 1, 1}),
                     test::sample_records());
  vault_open(real, f.state);
  EXPECT_EQ(load_keys_for_opening(f.dir).amk_device.kind, "secret-service");
  close_vault(f.state);

  clear_device_secret();  // the keyring lost it
  // The failed opening must leave the state closed, since the recovery below uses the same state
  // object.
  EXPECT_VAULT_ERROR(vault_open(real, f.state), ErrorCode::device_key_failed);
  EXPECT_FALSE(f.state.open);
  // The same characters as kKnownRk, but in lower case and with hyphens, so the recovery path has
  // to normalise what the user types.
  recovery_open(real, f.state, "abcd-efgh-jkmn-pqrs-tvwx-yz01");
  EXPECT_EQ(test::describe(f.records()), test::describe(test::sample_records()));
  close_vault(f.state);

  // The keyring was emptied above, so this works only if recovery_open also stored a new device
  // secret and wrapped the master key under it.
  vault_open(real, f.state);  // normal opening again, without the key
  EXPECT_EQ(test::describe(f.records()), test::describe(test::sample_records()));
}

TEST(DeviceSecretServiceOffline, NoReachableServiceRefusesToWrapOrOpen) {
  // Each test runs in its own process under ctest; here the bus is off before libsecret starts.
  if (std::getenv("PELUNDO_KEYRING_TEST")) GTEST_SKIP() << "runs only outside the keyring session";
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  platform::DeviceSecretStore& store = platform::secret_service_store();
  // The two calls report the same dead bus differently: creating says the platform is unsupported,
  // while reading says the device key failed.
  EXPECT_VAULT_ERROR(store.get_or_create(platform::system_random()), ErrorCode::unsupported_platform);
  EXPECT_VAULT_ERROR(store.get(), ErrorCode::device_key_failed);

  test::OpenVaultFixture f;
  Env real{platform::system_random(), f.world.clock, f.plain, platform::system_device_key()};
  const Key amk = random_key(real.random);
  const std::uint8_t salt[16] = {};
  // A recovery wrap alone is not enough for a keys file: when the device wrap cannot be made, the
  // whole build fails with the code get_or_create gives.
  EXPECT_VAULT_ERROR(build_keys_file(real, amk, amk, build_recovery_wrap(real, amk, test::kKnownRk, salt, {8, 1, 1})),
                     ErrorCode::unsupported_platform);
}

}  // namespace
}  // namespace tessarin::vault
