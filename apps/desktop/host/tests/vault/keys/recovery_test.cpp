// Recovery-key commands: reveal and confirm, opening with the key, renewal and its crash safety.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

#include "base/log.hpp"
#include "support/backup_fixture.hpp"
#include "support/expect.hpp"
#include "vault/backup/backup.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/backup/backup_restore.hpp"
#include "vault/keys/recovery.hpp"
#include "vault/keys/recovery_key.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;
using test::describe;
using test::sample_records;
using Names = std::vector<std::string>;

// Runs the recovery commands on real vault folders, with file steps that can be made to fail or to
// kill the process. A renewal saves the key file twice, first with the previous DBK still wrapped
// in it and later without, and then writes a backup. Failures after the first stage therefore
// become warnings, and the next normal opening drops the leftover wrap. The crash cases count the
// file steps of one renewal and repeat it with an interruption at each of them.
struct Warnings {
  std::mutex m;
  Names lines;
  // Declared last, so the mutex and the list exist before the first line can arrive and outlive
  // the sink. The lambda holds this, so the object must stay where it is.
  log::ScopedSink sink{[this](std::string_view, std::string_view text) {
    std::lock_guard lock(m);
    lines.emplace_back(text);
  }};
};

std::size_t count_prefix(const fs::path& dir, std::string_view prefix) {
  std::size_t n = 0;
  for (const auto& name : test::entries(dir)) n += name.starts_with(prefix);
  return n;
}

TEST(Recovery, CommandsNeedAnOpenVault) {
  test::OpenVaultFixture f;
  EXPECT_VAULT_ERROR(recovery_reveal(f.state), ErrorCode::locked);
  EXPECT_VAULT_ERROR(recovery_confirm_saved(f.env(), f.state), ErrorCode::locked);
  EXPECT_VAULT_ERROR(recovery_renew(f.env(), f.state), ErrorCode::locked);
}

TEST(Recovery, RevealUntilConfirmedThenAgainAfterRenewal) {
  test::OpenVaultFixture f;
  f.create(sample_records());
  const SecretString shown = recovery_reveal(f.state);
  EXPECT_EQ(shown.view(), "ABCD-EFGH-JKMN-PQRS-TVWX-YZ01");
  EXPECT_EQ(shown.size(), 29u);
  recovery_confirm_saved(f.env(), f.state);
  // Confirming a second time is allowed and changes nothing for the user.
  recovery_confirm_saved(f.env(), f.state);
  EXPECT_VAULT_ERROR(recovery_reveal(f.state), ErrorCode::recovery_key_hidden);
  EXPECT_EQ(test::read_text(f.dir / "keys.json").find("rk_text_wrapped"), std::string::npos);

  const RenewalResult renewed = recovery_renew(f.env(), f.state);
  EXPECT_TRUE(renewed.backup_saved);
  EXPECT_EQ(renewed.recovery_key.size(), 29u);
  // The confirmation applied to the old key only; the new one can be shown until it is confirmed
  // in turn.
  EXPECT_EQ(recovery_reveal(f.state).view(), renewed.recovery_key.view());
  EXPECT_EQ(describe(f.records()), describe(sample_records()));

  // On disk: the new set only, opening normally, and the old key no longer works.
  const std::string keys = test::read_text(f.dir / "keys.json");
  EXPECT_EQ(keys.find("dbk_prev_wrapped"), std::string::npos);
  EXPECT_NE(keys.find("\"m_kib\": 65536"), std::string::npos);
  close_vault(f.state);
  vault_open(f.clean(), f.state);
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
  // Opening with a key closes the vault that is open before the key has proved right, so a failure
  // leaves it closed.
  EXPECT_VAULT_ERROR(recovery_open(f.clean(), f.state, test::kKnownRk), ErrorCode::recovery_key_wrong);
  EXPECT_FALSE(f.state.open);
  recovery_open(f.clean(), f.state, renewed.recovery_key.view());
  EXPECT_TRUE(f.state.open);
}

TEST(Recovery, LostDeviceSecretIsHealedByOpeningWithTheKey) {
  test::OpenVaultFixture f;
  f.create(sample_records());
  // Copied before closing, because close_vault empties state.open.
  const Bytes old_device_blob = f.state.open->keys.amk_device.blob;
  close_vault(f.state);
  f.world.device.lose();
  EXPECT_VAULT_ERROR(vault_open(f.clean(), f.state), ErrorCode::device_key_failed);
  EXPECT_VAULT_ERROR(recovery_open(f.clean(), f.state, "ABCDEFGHJKMNPQRSTVWXYZ0U"), ErrorCode::recovery_key_invalid);
  recovery_open(f.clean(), f.state, "abcd efgh\njkmn pqrs tvwx yz01");
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
  // The successful opening has written a new device wrap to disk, which is why the normal opening
  // below works again.
  EXPECT_NE(load_keys_for_opening(f.dir).amk_device.blob, old_device_blob);
  close_vault(f.state);
  vault_open(f.clean(), f.state);  // no key needed any more
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
}

TEST(Recovery, WrongKeyLeavesAnOpenVaultClosed) {
  test::OpenVaultFixture f;
  f.create(sample_records());
  const std::string keys = test::read_text(f.dir / "keys.json");
  EXPECT_VAULT_ERROR(recovery_open(f.clean(), f.state, "ABCDEFGHJKMNPQRSTVWXYZ02"), ErrorCode::recovery_key_wrong);
  EXPECT_FALSE(f.state.open);
  // Only the open vault is given up; the lock stays held and the key file is not rewritten.
  EXPECT_TRUE(f.state.lock_held());
  EXPECT_EQ(test::read_text(f.dir / "keys.json"), keys);
}

TEST(Recovery, BackupsBeforeARenewalNeedTheirOwnKey) {
  test::OpenVaultFixture f;
  f.create(sample_records());
  const fs::path before = f.root / "once.tsb";
  export_backup(f.env(), f.state.open->db, f.state.open->amk, f.state.open->keys, f.dir / "tmp", before);
  recovery_renew(f.env(), f.state);
  // The backup carries the key file from before the renewal, so the current keys cannot open it
  // and the old recovery key must be given.
  EXPECT_VAULT_ERROR(restore_backup(f.env(), f.state, before, std::nullopt), ErrorCode::backup_needs_recovery_key);
  restore_backup(f.env(), f.state, before, test::kKnownRk);
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
}

TEST(Recovery, FourRenewalsKeepThreeBackups) {
  test::OpenVaultFixture f;
  f.create({});
  for (int i = 0; i < 4; ++i) {
    // Backup names carry the time to the second, so each renewal needs its own second. The four
    // fall on 09:26:54 to 09:26:57, and keeping three removes the one ending in 54.
    f.world.clock.advance(std::chrono::seconds(1));
    recovery_renew(f.env(), f.state);
  }
  const Names all = test::entries(f.dir / "yedekler");
  EXPECT_EQ(count_prefix(f.dir / "yedekler", kAfterRenewalPrefix), 3u);
  EXPECT_EQ(std::count(all.begin(), all.end(), "rk-yenileme-sonrasi-20250314-092654.tsb"), 0);
  EXPECT_EQ(std::count(all.begin(), all.end(), "rk-yenileme-sonrasi-20250314-092657.tsb"), 1);
}

TEST(Recovery, LateRenewalFailuresAreWarnings) {
  Warnings w;
  test::OpenVaultFixture f;
  f.create(sample_records());
  // Count the steps of a renewal, then fail the second key-file save, then the backup.
  std::vector<test::FaultPlan::Step> steps;
  {
    test::OpenVaultFixture probe;
    probe.create({});
    recovery_renew(probe.env(), probe.state);
    steps = probe.world.faults.steps();
  }
  std::size_t second_save = 0, backup_step = 0, saves = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The ++saves stands last in the condition, so it counts only the creation of temporary key
    // files. The second of these starts the save that drops the previous DBK.
    if (steps[i].op == platform::FileOp::create && steps[i].target.filename().string().starts_with(".keys.json.") &&
        ++saves == 2)
      second_save = i + 1;
    // Records only the first step that touches the backup folder; i + 1 because fail_at counts
    // from 1.
    if (!backup_step && steps[i].target.string().find("yedekler") != std::string::npos) backup_step = i + 1;
  }
  ASSERT_GT(second_save, 0u);
  // The backup has to come after the second save, or failing one step would not keep the two
  // outcomes apart.
  ASSERT_GT(backup_step, second_save);

  f.world.faults.fail_at(second_save);
  const RenewalResult r = recovery_renew(f.env(), f.state);
  EXPECT_TRUE(r.backup_saved);
  EXPECT_EQ(w.lines, Names{"onceki veritabani anahtari sarmali silinemedi; sonraki acilista silinecek"});
  // The failed save leaves the file of the first save in place, with both DBK wraps, and the
  // renewal still counts as done.
  EXPECT_NE(test::read_text(f.dir / "keys.json").find("dbk_prev_wrapped"), std::string::npos);
  EXPECT_EQ(describe(f.records()), describe(sample_records()));
  close_vault(f.state);
  vault_open(f.clean(), f.state);  // finishes the hand-over
  EXPECT_EQ(test::read_text(f.dir / "keys.json").find("dbk_prev_wrapped"), std::string::npos);

  // A second vault, so that the backup failure is seen without the effects of the first one. The
  // same sink goes on collecting its warnings.
  test::OpenVaultFixture g;
  g.create({});
  g.world.faults.fail_at(backup_step);
  EXPECT_FALSE(recovery_renew(g.env(), g.state).backup_saved);
  EXPECT_EQ(w.lines.back(), "yenileme sonrasi yedek alinamadi: io");
}

// ---- crash safety --------------------------------------------------------------------------

struct Renewing : test::OpenVaultFixture {
  Renewing() {
    // The device secret exists before any renewal begins. In the kill case, one first made in the
    // child's memory would be gone with the child.
    world.device.get_or_create(world.random);
    create(sample_records());
  }
};

// Whatever happened, the next normal opening works, holds every record, finishes the
// hand-over, and no temporary file remains.
void expect_opens(Renewing& r, const std::string& context) {
  SCOPED_TRACE(context);
  close_vault(r.state);
  // A second state on the same folder knows only what is on disk, as after a restart. The first
  // must be closed before it opens.
  VaultState again(r.dir);
  vault_open(r.clean(), again);
  EXPECT_EQ(describe(list_records(again.open->db)), describe(sample_records()));
  EXPECT_EQ(test::read_text(r.dir / "keys.json").find("dbk_prev_wrapped"), std::string::npos);
  EXPECT_TRUE(test::temp_leftovers(r.dir).empty());
  EXPECT_TRUE(test::temp_leftovers(r.dir / "yedekler").empty());
  EXPECT_TRUE(test::entries(r.dir / "tmp").empty());
}

std::size_t renewal_steps() {
  Renewing r;
  recovery_renew(r.env(), r.state);
  return r.world.faults.steps().size();
}

TEST(RenewCrash, EveryFailedStepLeavesAVaultThatOpens) {
  const std::size_t steps = renewal_steps();
  // Guards against a step count so low that the loop would prove nothing.
  ASSERT_GE(steps, 12u);
  for (std::size_t n = 1; n <= steps; ++n) {
    Renewing r;
    r.world.faults.fail_at(n);
    // A late failure is only a warning, so the renewal may return normally; if it does throw, the
    // code must be io.
    try {
      recovery_renew(r.env(), r.state);
    } catch (const VaultError& e) {
      EXPECT_EQ(code_name(e.code()), "io");
    }
    expect_opens(r, "failed step " + std::to_string(n) + " " +
                        platform::file_op_name(r.world.faults.steps()[n - 1].op));
  }
}

TEST(RenewCrash, AKillAfterEveryStepLeavesAVaultThatOpens) {
  const std::size_t steps = renewal_steps();
  for (std::size_t n = 1; n <= steps; ++n) {
    Renewing r;
    // SIGKILL cannot be caught, so the child gets no chance to clean up, and the disk stays as it
    // was after step n.
    r.world.faults.after(n, [] { ::raise(SIGKILL); });
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must leave through _exit: returning would run the rest of the suite twice and
    // destroy its copy of the fixture, which names the same folder as the parent's.
    if (child == 0) {
      try {
        recovery_renew(r.env(), r.state);
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The parent's random source still stands where it did at the fork. Unless it is moved on, the
    // reopening would draw the same bytes as the child, for temporary names among others.
    test::diverge(r.world.random);
    // A normal exit means the kill never came: 0 if the renewal finished first, 3 if it threw.
    ASSERT_TRUE(WIFSIGNALED(status)) << "step " << n;
    expect_opens(r, "killed after step " + std::to_string(n));
  }
}

}  // namespace
}  // namespace tessarin::vault
