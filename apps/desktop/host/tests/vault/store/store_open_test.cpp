// Opening the vault: repair of a pending key file, what each missing or broken file gives,
// the lock against a second holder, and the previous-key fall-back of a renewal.
#include <gtest/gtest.h>

#include "base/log.hpp"
#include "support/db_util.hpp"
#include "support/expect.hpp"
#include "support/vault_fixture.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/keys/crypto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using test::entries;

class Open : public ::testing::Test, public test::VaultFixture {
 protected:
  // A vault with the sample records, made with cheap Argon2 parameters.
  void make_vault() {
    // The same amk must go into the vault and into its recovery wrap, or the two would not belong
    // together.
    const Key amk = random_key(world.random);
    create_vault_files(env(), dir, amk, quick_recovery_wrap(amk), test::sample_records());
  }
  // Counts by name prefix, so other files in the backup folder do not disturb the number.
  std::size_t daily_backups() {
    std::size_t n = 0;
    for (const auto& name : entries(dir / kBackupDir)) n += name.starts_with(kDailyPrefix) ? 1 : 0;
    return n;
  }
};

// The lock is taken before the directory is found to hold no vault, and it is kept after the
// error. The lock file is therefore the only entry left behind.
TEST_F(Open, EmptyDirectoryIsNotInitializedButHeld) {
  VaultState state(dir);
  EXPECT_VAULT_ERROR(vault_open(env(), state), ErrorCode::not_initialized);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"tessarin.lock"});
  EXPECT_TRUE(state.lock_held());
  EXPECT_FALSE(state.open);
}

TEST_F(Open, OpensWithTheDeviceKeyAndTakesOneBackupADay) {
  make_vault();
  VaultState state(dir);
  vault_open(env(), state);
  ASSERT_TRUE(state.open);
  EXPECT_EQ(test::describe(list_records(state.open->db)), test::describe(test::sample_records()));
  EXPECT_EQ(daily_backups(), 1u);
  vault_open(env(), state);  // already open: nothing happens
  // Opening an already open state does nothing, so it has to be closed for the next call to be a
  // real opening. The clock has not moved, and the count stays at 1.
  close_vault(state);
  EXPECT_FALSE(state.lock_held());
  vault_open(env(), state);
  EXPECT_EQ(daily_backups(), 1u);
  close_vault(state);
  // A full 24 hours lands on the next day whatever the time of day, so the next opening adds the
  // second backup.
  world.clock.advance(std::chrono::hours(24));
  vault_open(env(), state);
  EXPECT_EQ(daily_backups(), 2u);
}

TEST_F(Open, PendingKeyFileIsRepaired) {
  make_vault();
  // Leaves the database with only a pending key file, which the status counts as ready. Opening
  // must put that file in place as keys.json.
  fs::rename(dir / "keys.json", dir / "keys.json.pending");
  EXPECT_EQ(status(), "ready");
  VaultState state(dir);
  vault_open(env(), state);
  EXPECT_TRUE(state.open);
  EXPECT_FALSE(fs::exists(dir / "keys.json.pending"));
  close_vault(state);

  // Beside a key file, a pending one is left alone and keys.json is used.
  test::write_text(dir / "keys.json.pending", "garbage");
  vault_open(env(), state);
  EXPECT_TRUE(state.open);
  EXPECT_EQ(test::read_text(dir / "keys.json.pending"), "garbage");
}

// An emptied database counts as missing. Random bytes and a database under another key both give
// db_key_wrong, while an unencrypted one has its own code. In every case the lock stays held and
// the state stays closed.
TEST_F(Open, BrokenOrMissingFilesGiveTheirCodesAndKeepTheLock) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&, test::FakeWorld&)> damage;
    ErrorCode code;
  } cases[] = {
      {"db deleted", [](const fs::path& d, test::FakeWorld&) { fs::remove(d / "tessarin.db"); }, ErrorCode::db_missing},
      {"db emptied", [](const fs::path& d, test::FakeWorld&) { test::write_text(d / "tessarin.db", ""); },
       ErrorCode::db_missing},
      {"db not a database", [](const fs::path& d, test::FakeWorld&) { test::write_text(d / "tessarin.db", std::string(8192, 'x')); },
       ErrorCode::db_key_wrong},
      {"keys deleted", [](const fs::path& d, test::FakeWorld&) { fs::remove(d / "keys.json"); }, ErrorCode::keys_missing},
      {"keys garbage", [](const fs::path& d, test::FakeWorld&) { test::write_text(d / "keys.json", "{"); },
       ErrorCode::keys_corrupt},
      {"device secret lost", [](const fs::path&, test::FakeWorld& w) { w.device.lose(); }, ErrorCode::device_key_failed},
      {"plain database",
       [](const fs::path& d, test::FakeWorld&) {
         fs::remove(d / "tessarin.db");
         test::write_plain_sqlite(d / "tessarin.db");
       },
       ErrorCode::db_plaintext},
      {"foreign database",
       [](const fs::path& d, test::FakeWorld&) {
         // The existing file is removed first, so that the query creates a new database under the
         // other key instead of opening the vault's own.
         fs::remove(d / "tessarin.db");
         test::raw_query(d / "tessarin.db", test::key_of(9), "CREATE TABLE x (y)");
       },
       ErrorCode::db_key_wrong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages its own fresh vault, so one case's damage cannot decide the result of the
    // next.
    test::VaultFixture f;
    const Key amk = random_key(f.world.random);
    create_vault_files(f.env(), f.dir, amk, f.quick_recovery_wrap(amk), {});
    c.damage(f.dir, f.world);
    // Read after the damage, so the comparison at the end shows that the refused opening itself
    // wrote nothing to the database, not even to replace it with a new one.
    const std::string db_before = test::read_text(f.dir / "tessarin.db");
    VaultState state(f.dir);
    EXPECT_VAULT_ERROR(vault_open(f.env(), state), c.code);
    EXPECT_TRUE(state.lock_held());
    EXPECT_FALSE(state.open);
    EXPECT_EQ(test::read_text(f.dir / "tessarin.db"), db_before);
  }
}

// The refused state must not end up holding the lock, and the status stays readable meanwhile.
// Closing the first state is enough for the second to open.
TEST_F(Open, SecondHolderIsInUseUntilTheFirstLetsGo) {
  make_vault();
  VaultState first(dir), second(dir);
  vault_open(env(), first);
  EXPECT_VAULT_ERROR(vault_open(env(), second), ErrorCode::in_use);
  EXPECT_FALSE(second.lock_held());
  EXPECT_EQ(status(), "ready");
  close_vault(first);
  vault_open(env(), second);
  EXPECT_TRUE(second.open);
}

// The state a renewal leaves when it stops after saving the new key file: keys.json holds
// the new set and the old DBK as the previous key, the database still uses the old DBK.
TEST_F(Open, InterruptedRenewalIsFinishedByTheNextOpening) {
  make_vault();
  {
    // Unwraps the chain in order: the device gives amk, amk gives the current DBK, and the renewal
    // wraps that DBK as the previous key of a new set. Only the key file is saved, so the database
    // still needs the old DBK.
    KeysFile keys = load_keys_for_opening(dir);
    const Key amk = device_unwrap(env(), keys);
    const Key old_dbk = unwrap_dbk(keys, amk);
    RenewedKeySet renewed = renew_key_set(env(), old_dbk);
    ASSERT_TRUE(renewed.keys.dbk_prev_wrapped);
    save_keys_file(renewed.keys, dir / "keys.json", world.files);
  }
  VaultState state(dir);
  vault_open(env(), state);
  EXPECT_EQ(test::describe(list_records(state.open->db)), test::describe(test::sample_records()));
  // Checks the keys held in memory, and the next line the file on disk. The previous key may be
  // dropped only once the database no longer depends on it, which the second opening below
  // confirms.
  EXPECT_FALSE(state.open->keys.dbk_prev_wrapped);
  EXPECT_FALSE(load_keys_for_opening(dir).dbk_prev_wrapped);
  close_vault(state);
  // Now the current key opens it directly.
  vault_open(env(), state);
  EXPECT_TRUE(state.open);
}

// The previous key here is a random one that never belonged to the database. The current key opens
// it, so the fall-back is not needed, yet the leftover must still be cleared from the file.
TEST_F(Open, LeftoverPreviousKeyIsDroppedEvenWhenNotNeeded) {
  make_vault();
  {
    KeysFile keys = load_keys_for_opening(dir);
    const Key amk = device_unwrap(env(), keys);
    const Key stale = random_key(world.random);
    // Sealed under the vault's real amk and the label for previous keys, so the entry is well
    // formed and only the key inside is useless.
    keys.dbk_prev_wrapped = seal(amk, kLabelPrevDbk, stale.span(), world.random);
    save_keys_file(keys, dir / "keys.json", world.files);
  }
  VaultState state(dir);
  vault_open(env(), state);
  EXPECT_FALSE(load_keys_for_opening(dir).dbk_prev_wrapped);
  // Looks at the raw text because the member has to be absent, and a null value would load the
  // same way.
  EXPECT_EQ(test::read_text(dir / "keys.json").find("dbk_prev_wrapped"), std::string::npos);
}

TEST_F(Open, FailedBackupAfterOpeningIsOnlyAWarning) {
  make_vault();
  // A regular file in the folder's place makes the backup fail with io, while the database and
  // keys stay intact.
  test::write_text(dir / kBackupDir, "a file where the folder should be");
  std::vector<std::string> warnings;
  // The sink writes into warnings, so it is declared after the vector and destroyed before it.
  log::ScopedSink sink([&](std::string_view target, std::string_view text) {
    warnings.push_back(std::string(target) + " " + std::string(text));
  });
  VaultState state(dir);
  vault_open(env(), state);
  EXPECT_TRUE(state.open);
  // Compares the whole list, so exactly one warning is allowed, and it must end with the error
  // code of the failed backup.
  EXPECT_EQ(warnings, std::vector<std::string>{"tessarin_desktop_lib::vault::store otomatik yedek alinamadi: io"});
}

}  // namespace
}  // namespace tessarin::vault
