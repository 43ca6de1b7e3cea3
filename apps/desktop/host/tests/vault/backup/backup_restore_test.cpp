// Restoring backups: into the open vault, into a new vault with quarantine, and crash safety
// of both paths (every file step failed, or the process killed right after it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/backup_fixture.hpp"
#include "support/db_util.hpp"
#include "support/expect.hpp"
#include "vault/backup/backup.hpp"
#include "vault/backup/backup_restore.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using test::describe;
using test::entries;
using test::sample_records;
using Names = std::vector<std::string>;

std::vector<StoredRecord> other_records() {
  return {{"labels", "l1", nlohmann::json::parse(R"({"ad":"ev"})")}};
}

// A backup of sample_records() made by a vault with the known recovery key.
struct Source : test::OpenVaultFixture {
  fs::path backup = root / "yedek.tsb";
  Source() {
    create(sample_records());
    export_backup(env(), state.open->db, state.open->amk, state.open->keys, dir / "tmp", backup);
  }
};

std::vector<fs::path> quarantine_folders(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& name : entries(dir))
    if (name.starts_with("bozuk-")) out.push_back(dir / name);
  return out;
}

TEST(Restore, IntoTheOpenVaultOfTheSameKeysNeedsNoRecoveryKey) {
  Source s;
  write_records(s.state.open->db, other_records(), {{"sources", "kart-1"}}, s.world.clock);
  const std::string keys_before = test::read_text(s.dir / "keys.json");
  restore_backup(s.env(), s.state, s.backup, std::nullopt);
  EXPECT_EQ(describe(s.records()), describe(sample_records()));
  EXPECT_EQ(test::read_text(s.dir / "keys.json"), keys_before);
  EXPECT_TRUE(fs::exists(s.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653.tsb"));
  // The safety backup holds what was there before the restore.
  const ParsedBackup safety = read_backup_file(s.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653.tsb");
  EXPECT_EQ(describe(extract_backup_records(s.env(), safety, s.state.open->amk, s.dir / "tmp", ErrorCode::crypto)),
            "labels/l1={\"ad\":\"ev\"};payments/p1={\"amount\":100,\"item\":\"x\"};yerel/sync={\"on\":false};");
}

TEST(Restore, IntoAnOpenVaultOfOtherKeysNeedsTheBackupsRecoveryKey) {
  Source s;
  test::OpenVaultFixture other;
  Bytes skip(5);
  other.world.random.fill(skip);  // another master key than the source's
  other.create(other_records(), "ZZZZZZZZZZZZZZZZZZZZZZZZ");
  EXPECT_VAULT_ERROR(restore_backup(other.env(), other.state, s.backup, std::nullopt),
                     ErrorCode::backup_needs_recovery_key);
  EXPECT_VAULT_ERROR(restore_backup(other.env(), other.state, s.backup, "ZZZZZZZZZZZZZZZZZZZZZZZZ"),
                     ErrorCode::recovery_key_wrong);
  EXPECT_EQ(describe(other.records()), describe(other_records()));
  EXPECT_TRUE(entries(other.dir / "yedekler").size() == 1u);  // only the day's backup: nothing was replaced
  restore_backup(other.env(), other.state, s.backup, "abcd efgh jkmn pqrs tvwx yz01");
  EXPECT_EQ(describe(other.records()), describe(sample_records()));
}

// A backup is made with keys its maker knows, so its database can hold anything: a restore
// accepts only exactly the records table as created.
TEST(Restore, ABackupWhoseRecordsAreNotOurTableIsRefused) {
  test::OpenVaultFixture f;
  f.create(sample_records());
  const fs::path crafted = f.root / "crafted.db";
  test::raw_exec(crafted, test::key_of(3),
                 "CREATE TABLE t (entity, id, data, updated_at); INSERT INTO t VALUES ('sources', 'x', '{}', 't');"
                 "CREATE VIEW records AS SELECT entity, id, data, updated_at FROM t; PRAGMA user_version = 1;");
  {
    Database db = test::raw_database(crafted, test::key_of(3));
    export_backup(f.env(), db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", f.root / "crafted.tsb");
  }
  EXPECT_VAULT_ERROR(restore_backup(f.env(), f.state, f.root / "crafted.tsb", std::nullopt), ErrorCode::backup_corrupt);
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
}

TEST(Restore, AlteredHeaderIsRefusedEitherWay) {
  Source s;
  std::string file = test::read_text(s.backup);
  const auto at = file.find("09:26:53");
  file[at + 7] = '4';
  test::write_text(s.backup, file);
  EXPECT_VAULT_ERROR(restore_backup(s.env(), s.state, s.backup, std::nullopt), ErrorCode::backup_needs_recovery_key);
  EXPECT_VAULT_ERROR(restore_backup(s.env(), s.state, s.backup, test::kKnownRk), ErrorCode::backup_corrupt);
  EXPECT_EQ(describe(s.records()), describe(sample_records()));
}

TEST(Restore, OnAFreshMachineWithTheRecoveryKey) {
  Source s;
  test::OpenVaultFixture fresh;  // another directory, another device secret
  EXPECT_VAULT_ERROR(restore_backup(fresh.env(), fresh.state, s.backup, std::nullopt),
                     ErrorCode::backup_needs_recovery_key);
  EXPECT_EQ(entries(fresh.dir), Names{"tessarin.lock"});
  restore_backup(fresh.env(), fresh.state, s.backup, "abcd-efgh-jkmn-pqrs-tvwx-yz01");
  ASSERT_TRUE(fresh.state.open);
  EXPECT_EQ(describe(fresh.records()), describe(sample_records()));
  // Same master key and recovery key, new database key, revealable again.
  const KeysFile& keys = fresh.state.open->keys;
  EXPECT_EQ(fresh.state.open->amk, s.state.open->amk);
  EXPECT_NE(keys.dbk_wrapped, s.state.open->keys.dbk_wrapped);
  EXPECT_EQ(keys.recovery.salt, s.state.open->keys.recovery.salt);
  EXPECT_EQ(recovery_reveal(fresh.state).view(), "ABCD-EFGH-JKMN-PQRS-TVWX-YZ01");
  EXPECT_EQ(quarantine_folders(fresh.dir).size(), 0u);
  // The new vault opens normally on this machine.
  close_vault(fresh.state);
  vault_open(fresh.clean(), fresh.state);
  EXPECT_EQ(describe(fresh.records()), describe(sample_records()));
}

// A vault made by another copy of the program after this one found the directory empty, but
// before it took the lock, is restored into (after a safety backup), never replaced.
TEST(Restore, IntoAnEmptyDirectoryChecksAgainUnderTheLock) {
  Source s;
  test::OpenVaultFixture target;
  std::string others_keys;
  target.world.faults.after(1, [&] {  // the vault directory made, the lock not yet taken
    VaultState other(target.dir);
    const Env clean = target.clean();
    const Key amk = random_key(clean.random);
    create_vault_files(clean, target.dir, amk, target.quick_recovery_wrap(amk), other_records());
    others_keys = test::read_text(target.dir / "keys.json");
  });
  restore_backup(target.env(), target.state, s.backup, test::kKnownRk);
  ASSERT_FALSE(others_keys.empty());
  EXPECT_EQ(test::read_text(target.dir / "keys.json"), others_keys);
  EXPECT_EQ(describe(target.records()), describe(sample_records()));
  // The other vault's records are in the safety backup taken before they were replaced.
  bool safety = false;
  for (const auto& name : entries(target.dir / "yedekler")) safety |= name.starts_with("geri-yukleme-oncesi-");
  EXPECT_TRUE(safety);
}

TEST(Restore, UnreadableVaultIsQuarantinedNeverDeleted) {
  Source s;
  test::OpenVaultFixture broken;
  broken.create(other_records());
  close_vault(broken.state);
  const std::string old_db = test::read_text(broken.dir / "tessarin.db");
  fs::remove(broken.dir / "keys.json");

  EXPECT_VAULT_ERROR(restore_backup(broken.env(), broken.state, s.backup, std::nullopt),
                     ErrorCode::backup_needs_recovery_key);
  EXPECT_TRUE(quarantine_folders(broken.dir).empty());
  EXPECT_TRUE(fs::exists(broken.dir / "tessarin.db"));

  restore_backup(broken.env(), broken.state, s.backup, test::kKnownRk);
  EXPECT_EQ(describe(broken.records()), describe(sample_records()));
  const auto folders = quarantine_folders(broken.dir);
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0].filename(), "bozuk-20250314-092653");
  EXPECT_EQ(entries(folders[0]), (Names{"BENIOKU.txt", "tessarin.db"}));
  EXPECT_EQ(test::read_text(folders[0] / "BENIOKU.txt"),
            "Tessarin bu dosyalari acamadigi icin yedekten geri yuklemeden once buraya tasidi. Silinmedi.\n");
  EXPECT_EQ(test::read_text(folders[0] / "tessarin.db"), old_db);

  // A second quarantine within the same second gets its own folder.
  close_vault(broken.state);
  test::write_text(broken.dir / "keys.json", "{");
  restore_backup(broken.env(), broken.state, s.backup, test::kKnownRk);
  EXPECT_EQ(quarantine_folders(broken.dir).back().filename(), "bozuk-20250314-092653-2");
  EXPECT_EQ(entries(quarantine_folders(broken.dir).back()), (Names{"BENIOKU.txt", "keys.json", "tessarin.db"}));
}

TEST(Restore, ClosedVaultThatOpensIsRestoredInPlace) {
  Source s;
  test::OpenVaultFixture closed;
  closed.create(other_records());
  close_vault(closed.state);
  restore_backup(closed.env(), closed.state, s.backup, test::kKnownRk);
  EXPECT_EQ(describe(closed.records()), describe(sample_records()));
  EXPECT_TRUE(quarantine_folders(closed.dir).empty());
  EXPECT_TRUE(fs::exists(closed.dir / "yedekler" / "geri-yukleme-oncesi-20250314-092653.tsb"));
}

TEST(Restore, NewerVaultStopsWithoutMovingAnything) {
  Source s;
  test::OpenVaultFixture newer;
  newer.create(other_records());
  newer.state.open->db.execute("PRAGMA user_version = 2;");
  close_vault(newer.state);
  const Names before = entries(newer.dir);
  EXPECT_VAULT_ERROR(restore_backup(newer.env(), newer.state, s.backup, test::kKnownRk), ErrorCode::db_too_new);
  EXPECT_EQ(entries(newer.dir), before);
}

// ---- crash safety --------------------------------------------------------------------------

// A vault whose keys.json is gone: restoring it builds a new vault and quarantines the database.
struct Broken : test::OpenVaultFixture {
  Source source;
  std::string old_db;
  Broken() {
    world.device.get_or_create(world.random);  // the device secret must exist before a child runs
    create(other_records());
    close_vault(state);
    old_db = test::read_text(dir / "tessarin.db");
    fs::remove(dir / "keys.json");
  }
  void restore() { restore_backup(env(), state, source.backup, test::kKnownRk); }
};

// The old database survives somewhere (in place or quarantined), no temporary file is left
// once the vault has been opened again, and a second restore completes with the backup's
// records.
std::string status_or_code(const fs::path& dir) {
  try {
    VaultState state(dir);
    return std::string(status_name(vault_status_check(state)));
  } catch (const VaultError& e) {
    return std::string(code_name(e.code()));
  }
}

void expect_recovers(Broken& b, const std::string& context) {
  SCOPED_TRACE(context);
  // Never "new" while the old files sit in quarantine: the interface would then create an
  // empty vault over them.
  EXPECT_NE(status_or_code(b.dir), "new");
  close_vault(b.state);
  bool old_db_kept = false;
  for (const fs::path& p : quarantine_folders(b.dir))
    old_db_kept |= fs::exists(p / "tessarin.db") && test::read_text(p / "tessarin.db") == b.old_db;
  old_db_kept |= fs::exists(b.dir / "tessarin.db") && test::read_text(b.dir / "tessarin.db") == b.old_db;
  bool restored = false;
  try {
    restored = describe(b.open_and_list()) == describe(sample_records());
  } catch (const VaultError&) {
  }
  EXPECT_TRUE(old_db_kept || restored);
  VaultState again(b.dir);
  restore_backup(b.clean(), again, b.source.backup, test::kKnownRk);
  EXPECT_EQ(describe(list_records(again.open->db)), describe(sample_records()));
  EXPECT_TRUE(test::temp_leftovers(b.dir).empty());
  EXPECT_TRUE(entries(b.dir / "tmp").empty());
  bool old_db_somewhere = false;
  for (const fs::path& p : quarantine_folders(b.dir))
    old_db_somewhere |= fs::exists(p / "tessarin.db") && test::read_text(p / "tessarin.db") == b.old_db;
  EXPECT_TRUE(old_db_somewhere || restored);
}

std::size_t steps_of(const std::function<std::size_t()>& run) { return run(); }

TEST(RestoreCrash, NewVaultSurvivesEveryFailedStep) {
  const std::size_t steps = steps_of([] {
    Broken b;
    b.restore();
    return b.world.faults.steps().size();
  });
  ASSERT_GE(steps, 10u);
  for (std::size_t n = 1; n <= steps; ++n) {
    Broken b;
    b.world.faults.fail_at(n);
    try {
      b.restore();
    } catch (const VaultError&) {
    }
    const auto& step = b.world.faults.steps()[n - 1];
    expect_recovers(b, "failed step " + std::to_string(n) + " " + platform::file_op_name(step.op) + " " +
                           step.target.filename().string());
  }
}

TEST(RestoreCrash, NewVaultSurvivesAKillAfterEveryStep) {
  const std::size_t steps = steps_of([] {
    Broken b;
    b.restore();
    return b.world.faults.steps().size();
  });
  for (std::size_t n = 1; n <= steps; ++n) {
    Broken b;
    b.world.faults.after(n, [] { ::raise(SIGKILL); });
    ASSERT_TRUE(test::killed_in_child(b.world.random, [&] { b.restore(); })) << "step " << n;
    expect_recovers(b, "killed after step " + std::to_string(n));
  }
}

// Killed once the database is in quarantine and before the new vault is in place: the next
// opening puts the files back, so the vault reads as it did before the restore.
TEST(RestoreCrash, KilledWithTheOldFilesAsideIsUndoneByTheNextOpening) {
  std::size_t moved = 0;
  {
    Broken b;
    b.restore();
    const auto& steps = b.world.faults.steps();
    for (std::size_t i = 0; i < steps.size() && moved == 0; ++i)
      if (steps[i].op == platform::FileOp::rename && steps[i].target.filename() == "tessarin.db" &&
          steps[i].target.parent_path().filename().string().starts_with("bozuk-"))
        moved = i + 1;
  }
  ASSERT_GT(moved, 0u);
  Broken b;
  const Names before = entries(b.dir);
  b.world.faults.after(moved, [] { ::raise(SIGKILL); });
  ASSERT_TRUE(test::killed_in_child(b.world.random, [&] { b.restore(); }));
  ASSERT_FALSE(fs::exists(b.dir / "tessarin.db"));
  EXPECT_EQ(status_or_code(b.dir), "keys_missing");
  VaultState fresh(b.dir);
  EXPECT_VAULT_ERROR(vault_create(b.clean(), fresh), ErrorCode::keys_missing);
  EXPECT_VAULT_ERROR(vault_open(b.clean(), fresh), ErrorCode::keys_missing);
  EXPECT_EQ(entries(b.dir), before);
  EXPECT_EQ(test::read_text(b.dir / "tessarin.db"), b.old_db);
}

// Restoring into the open vault: either every record is the backup's or none is.
struct Replacing : test::OpenVaultFixture {
  Source source;
  Replacing() {
    world.device.get_or_create(world.random);
    create(other_records());
  }
  void restore_with_key() { restore_backup(env(), state, source.backup, test::kKnownRk); }
};

void expect_all_or_nothing(Replacing& r, const std::string& context) {
  SCOPED_TRACE(context);
  const std::string now = describe(r.open_and_list());
  EXPECT_TRUE(now == describe(sample_records()) || now == describe(other_records())) << now;
  EXPECT_TRUE(test::temp_leftovers(r.dir).empty());
  EXPECT_TRUE(test::temp_leftovers(r.dir / "yedekler").empty());
}

TEST(RestoreCrash, OpenVaultSurvivesEveryFailedStep) {
  const std::size_t steps = steps_of([] {
    Replacing r;
    r.restore_with_key();
    return r.world.faults.steps().size();
  });
  ASSERT_GE(steps, 6u);
  for (std::size_t n = 1; n <= steps; ++n) {
    Replacing r;
    r.world.faults.fail_at(n);
    try {
      r.restore_with_key();
    } catch (const VaultError&) {
    }
    close_vault(r.state);
    expect_all_or_nothing(r, "failed step " + std::to_string(n));
  }
}

TEST(RestoreCrash, OpenVaultSurvivesAKillAfterEveryStep) {
  const std::size_t steps = steps_of([] {
    Replacing r;
    r.restore_with_key();
    return r.world.faults.steps().size();
  });
  for (std::size_t n = 1; n <= steps; ++n) {
    Replacing r;
    r.world.faults.after(n, [] { ::raise(SIGKILL); });
    ASSERT_TRUE(test::killed_in_child(r.world.random, [&] { r.restore_with_key(); })) << "step " << n;
    close_vault(r.state);
    expect_all_or_nothing(r, "killed after step " + std::to_string(n));
  }
}

}  // namespace
}  // namespace tessarin::vault
