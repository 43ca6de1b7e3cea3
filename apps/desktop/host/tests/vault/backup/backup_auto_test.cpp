// Automatic backups: names, the daily rule, pruning per kind, and failures as warnings.
#include <gtest/gtest.h>

#include <mutex>

#include "base/log.hpp"
#include "support/backup_fixture.hpp"
#include "support/expect.hpp"
#include "vault/backup/backup.hpp"
#include "vault/backup/backup_auto.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using std::chrono::seconds;
using Names = std::vector<std::string>;

// sink is declared last and so destroyed first, while the mutex and lines its callback uses still
// exist.
struct Warnings {
  std::mutex m;
  std::vector<std::string> lines;
  log::ScopedSink sink{[this](std::string_view target, std::string_view text) {
    std::lock_guard lock(m);
    lines.push_back(std::string(target) + " | " + std::string(text));
  }};
};

// The clock stands still, so the three backups share one stamp. The first gets the plain name and
// the numbering then starts at 2.
TEST(AutomaticBackup, NamesCarryTheStampAndANumberWhenTaken) {
  test::OpenVaultFixture f;
  f.create({});
  const fs::path first = take_automatic_backup(f.env(), f.state, kBeforeRestorePrefix);
  const fs::path second = take_automatic_backup(f.env(), f.state, kBeforeRestorePrefix);
  const fs::path third = take_automatic_backup(f.env(), f.state, kBeforeRestorePrefix);
  EXPECT_EQ(first, f.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653.tsb");
  EXPECT_EQ(second, f.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653-2.tsb");
  EXPECT_EQ(third, f.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653-3.tsb");
  EXPECT_NO_THROW(read_backup_file(third));
}

// This kind keeps three: of the four taken, taken[0] is pruned. The daily backup made by the
// opening is of another kind and stays.
TEST(AutomaticBackup, PrunesOnlyItsOwnKindToItsLimit) {
  test::OpenVaultFixture f;
  f.create({});
  const fs::path backups = f.dir / "yedekler";
  // Shares the prefix but is no .tsb file, so pruning must leave it. The next file is the reverse:
  // a .tsb without an automatic prefix.
  test::write_text(backups / "rk-yenileme-sonrasi-notes.txt", "x");
  test::write_text(backups / "elle-alinan.tsb", "x");
  Names taken;
  for (int i = 0; i < 4; ++i) {
    // Gives each backup its own stamp, 092654 to 092657, so age order is clear from the names.
    f.world.clock.advance(seconds(1));
    taken.push_back(take_automatic_backup(f.env(), f.state, kAfterRenewalPrefix).filename().string());
  }
  EXPECT_EQ(test::entries(backups),
            (Names{"elle-alinan.tsb", "otomatik-20250314-092653.tsb", taken[1], taken[2], taken[3],
                   "rk-yenileme-sonrasi-notes.txt"}));
  // The other kinds keep fourteen.
  for (int i = 0; i < 15; ++i) take_automatic_backup(f.env(), f.state, kBeforeRestorePrefix);
  std::size_t before_restore = 0;
  for (const auto& name : test::entries(backups)) before_restore += name.starts_with(kBeforeRestorePrefix);
  EXPECT_EQ(before_restore, 14u);
  // These fifteen share the stamp 092657, so the number decides their age. The one without a
  // number is the oldest and is dropped, and -15 stays; sorting the names as plain text would put
  // -15 before -2.
  EXPECT_TRUE(fs::exists(backups / "geri-yukleme-oncesi-20250314-092657-15.tsb"));
  EXPECT_FALSE(fs::exists(backups / "geri-yukleme-oncesi-20250314-092657.tsb"));
}

// A vault that lost its records (emptied, or a fresh one over damage) keeps taking daily
// backups; they must not prune away the last one that holds the user's records.
TEST(AutomaticBackup, EmptyBackupsNeverPruneTheLastOneWithRecords) {
  test::OpenVaultFixture f;
  f.create(test::sample_records());  // day 1's backup holds the records
  const fs::path backups = f.dir / "yedekler";
  const fs::path with_records = backups / "otomatik-20250314-092653.tsb";
  ASSERT_TRUE(fs::exists(with_records));
  // Empties the database only; the backup from the opening keeps its records.
  replace_all_records(f.state.open->db, {}, f.world.clock);
  auto daily_count = [&] {
    std::size_t n = 0;
    for (const auto& name : test::entries(backups)) n += name.starts_with(kDailyPrefix);
    return n;
  };
  for (int day = 0; day < 20; ++day) {
    f.world.clock.advance(hours(24));
    daily_automatic_backup(f.env(), f.state);
  }
  // Twenty empty backups are taken and the newest fourteen stay. The one with records is older
  // than those but is kept on top of the limit.
  EXPECT_EQ(daily_count(), 15u);  // fourteen empty ones and the one with records
  ASSERT_TRUE(fs::exists(with_records));
  // Decrypts the backup as well, since a file that merely exists would not prove the records can
  // be recovered.
  EXPECT_EQ(extract_backup_records(f.env(), read_backup_file(with_records), f.state.open->amk, f.dir / "tmp",
                                   ErrorCode::crypto).size(),
            test::sample_records().size());

  // Records again: the newest backup holds them, so the old one goes by the usual rule.
  replace_all_records(f.state.open->db, test::sample_records(), f.world.clock);
  f.world.clock.advance(hours(24));
  daily_automatic_backup(f.env(), f.state);
  // The new backup and thirteen empty ones fill the limit. The old one is no longer the last with
  // records, so its protection ends.
  EXPECT_EQ(daily_count(), 14u);
  EXPECT_FALSE(fs::exists(with_records));
}

TEST(AutomaticBackup, DailyBackupOncePerUtcDay) {
  test::OpenVaultFixture f;
  // Has to come before create, because the opening stamps its backup with this time.
  f.world.clock.set(test::FixedClock::at(2025, 3, 14, 23, 59, 59, 999));
  f.create({});  // the opening takes the day's backup
  const fs::path backups = f.dir / "yedekler";
  EXPECT_EQ(test::entries(backups), Names{"otomatik-20250314-235959.tsb"});
  daily_automatic_backup(f.env(), f.state);
  EXPECT_EQ(test::entries(backups).size(), 1u);
  // One millisecond crosses midnight. The rule compares calendar days, not elapsed time, so the
  // next call takes a backup and the one after it does not.
  f.world.clock.advance(std::chrono::milliseconds(1));
  daily_automatic_backup(f.env(), f.state);
  daily_automatic_backup(f.env(), f.state);
  EXPECT_EQ(test::entries(backups), (Names{"otomatik-20250314-235959.tsb", "otomatik-20250315-000000.tsb"}));
}

TEST(AutomaticBackup, FailuresOfTheDailyBackupAreWarnings) {
  // Declared before the fixture so that it captures from the start and outlives it.
  Warnings w;
  test::OpenVaultFixture f;
  f.create({});
  f.world.clock.advance(hours(24));
  // create ran on files without a fault plan, so step 1 is the first file step of the daily backup
  // below.
  f.world.faults.fail_at(1);
  daily_automatic_backup(f.env(), f.state);
  VaultState closed(f.root / "other");
  daily_automatic_backup(f.env(), closed);
  // The direct call throws where the daily one logs. The two lines expected below also show that
  // it adds no warning.
  EXPECT_VAULT_ERROR(take_automatic_backup(f.env(), closed, kDailyPrefix), ErrorCode::locked);
  EXPECT_EQ(w.lines, (Names{"tessarin_desktop_lib::vault::store | otomatik yedek alinamadi: io",
                            "tessarin_desktop_lib::vault::store | otomatik yedek alinamadi: locked"}));
  // The failed write must not leave its temporary file among the backups.
  EXPECT_TRUE(test::temp_leftovers(f.dir / "yedekler").empty());
}

}  // namespace
}  // namespace tessarin::vault
