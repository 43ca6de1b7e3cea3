// Creating a vault: the files it leaves, the repair of an interrupted creation, and crash
// safety for every file step (failed, or the process killed right after it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/expect.hpp"
#include "support/vault_fixture.hpp"
#include "vault/keys/crypto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace {

using test::entries;
using test::temp_leftovers;

class Create : public ::testing::Test, public test::VaultFixture {};

TEST_F(Create, FreshVaultHasItsFilesAndStaysClosed) {
  VaultState state(dir);
  vault_create(env(), state);
  EXPECT_EQ(entries(dir), (std::vector<std::string>{"keys.json", "tessarin.db", "tessarin.lock"}));
  EXPECT_TRUE(state.lock_held());
  EXPECT_FALSE(state.open);
  EXPECT_EQ(status(), "ready");
  EXPECT_VAULT_ERROR(vault_create(env(), state), ErrorCode::already_exists);

  // The key file opens the database and holds a revealable recovery key.
  KeysFile keys = load_keys_for_opening(dir);
  EXPECT_TRUE(keys.recovery.rk_text_wrapped.has_value());
  EXPECT_FALSE(keys.dbk_prev_wrapped.has_value());
  state.lock.reset();
  EXPECT_TRUE(open_and_list().empty());
}

TEST_F(Create, RefusesOrRepairsWhatIsAlreadyThere) {
  std::filesystem::create_directories(dir);
  test::write_text(dir / "tessarin.db", "x");
  VaultState state(dir);
  EXPECT_VAULT_ERROR(vault_create(env(), state), ErrorCode::keys_missing);
  EXPECT_FALSE(state.lock_held());

  // A pending key file without a database is what a creation interrupted before its
  // database was in place leaves: status new, and creation starts afresh.
  std::filesystem::remove(dir / "tessarin.db");
  test::write_text(dir / "keys.json.pending", "stale");
  test::write_text(dir / ".tessarin.db.0123456789ab.tmp", "stale");
  test::write_text(dir / ".keys.json.pending.ba9876543210.tmp-journal", "stale");
  test::write_text(dir / ".other.0123456789ab.tmp", "not ours");
  EXPECT_EQ(status(), "new");
  vault_create(env(), state);
  EXPECT_EQ(entries(dir), (std::vector<std::string>{".other.0123456789ab.tmp", "keys.json", "tessarin.db",
                                                    "tessarin.lock"}));
}

// A second copy of the program may create a vault between this one's look at the directory
// and its taking the lock: the look is repeated under the lock and the other vault is kept.
TEST_F(Create, ChecksAgainUnderTheLock) {
  platform::Files plain(world.random);
  const Env clean{world.random, world.clock, plain, world.device_key};
  std::string others_keys;
  world.faults.after(1, [&] {  // the vault directory made, the lock not yet taken
    VaultState other(dir);
    vault_create(clean, other);
    others_keys = test::read_text(dir / "keys.json");
  });
  VaultState state(dir);
  EXPECT_VAULT_ERROR(vault_create(env(), state), ErrorCode::already_exists);
  EXPECT_FALSE(state.lock_held());
  ASSERT_FALSE(others_keys.empty());
  EXPECT_EQ(test::read_text(dir / "keys.json"), others_keys);
  EXPECT_TRUE(open_and_list().empty());
}

// Whatever the umask, the vault's folders are the user's alone and its files too.
TEST_F(Create, FilesAndFoldersArePrivate) {
  const mode_t old_mask = ::umask(022);
  VaultState state(dir);
  vault_create(env(), state);
  vault_open(env(), state);  // takes the day's backup through tmp into yedekler
  ::umask(old_mask);
  auto mode = [](const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
  };
  for (const char* folder : {"", "yedekler", "tmp"}) EXPECT_EQ(mode(dir / folder), 0700u) << folder;
  for (const char* file : {"tessarin.db", "keys.json", "tessarin.lock"}) EXPECT_EQ(mode(dir / file), 0600u) << file;
  for (const auto& name : entries(dir / "yedekler")) EXPECT_EQ(mode(dir / "yedekler" / name), 0600u) << name;
}

// After an interrupted creation the directory must be either empty of a vault ("new") or a
// vault that opens with every record; no temporary file survives the next start.
void expect_recoverable(test::VaultFixture& f, const std::string& context) {
  SCOPED_TRACE(context);
  const std::string status = f.status();
  if (status == "ready") {
    EXPECT_EQ(test::describe(f.open_and_list()), test::describe(test::sample_records()));
  } else {
    ASSERT_EQ(status, "new");
    platform::Files plain(f.world.random);
    Env clean{f.world.random, f.world.clock, plain, f.world.device_key};
    repair_pending_keys(clean, f.dir);
    const Key amk = random_key(f.world.random);
    create_vault_files(clean, f.dir, amk, f.quick_recovery_wrap(amk), {});
    EXPECT_TRUE(f.open_and_list().empty());
  }
  EXPECT_TRUE(temp_leftovers(f.dir).empty());
}

void create_with_records(test::VaultFixture& f) {
  const Key amk = random_key(f.world.random);
  create_vault_files(f.env(), f.dir, amk, f.quick_recovery_wrap(amk), test::sample_records());
}

std::size_t count_steps() {
  test::VaultFixture f;
  create_with_records(f);
  return f.world.faults.steps().size();
}

TEST(CreateCrash, EveryFailedStepLeavesARecoverableDirectory) {
  const std::size_t steps = count_steps();
  ASSERT_GE(steps, 9u);
  for (std::size_t n = 1; n <= steps; ++n) {
    test::VaultFixture f;
    f.world.faults.fail_at(n);
    EXPECT_VAULT_ERROR(create_with_records(f), ErrorCode::io);
    const auto& step = f.world.faults.steps()[n - 1];
    // A failed creation before its last rename leaves no vault at all.
    EXPECT_TRUE(temp_leftovers(f.dir).empty()) << "step " << n;
    expect_recoverable(f, "failed step " + std::to_string(n) + " " + platform::file_op_name(step.op) + " " +
                              step.target.filename().string());
  }
}

TEST(CreateCrash, KilledRightAfterEveryStepLeavesARecoverableDirectory) {
  const std::size_t steps = count_steps();
  for (std::size_t n = 1; n <= steps; ++n) {
    test::VaultFixture f;
    // The device secret lives in this process; make it before the child uses it.
    f.world.device.get_or_create(f.world.random);
    f.world.faults.after(n, [] { ::raise(SIGKILL); });
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        create_with_records(f);
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << n << " status " << status;
    expect_recoverable(f, "killed after step " + std::to_string(n));
  }
}

}  // namespace
}  // namespace tessarin::vault
