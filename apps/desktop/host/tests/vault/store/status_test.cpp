/*
 * Checks how the files in a vault directory decide its reported status, and how the lock file
 * keeps a second holder out. Each test works in its own temporary directory and builds one or more
 * VaultState objects on it. The lock belongs to a VaultState from acquire_lock_file until
 * close_vault, while the status can be read without it. The last test drives the same functions by
 * command name through a dispatcher, which keeps its state from one call to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "base/error.hpp"
#include "lib/commands.hpp"
#include "lib/dispatcher.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/status.hpp"

namespace tessarin::vault {
namespace {

namespace fs = std::filesystem;

// Declare it before any VaultState on the same path: locals are destroyed in reverse, so the state
// goes before its directory is removed.
class TempDir {
 public:
  TempDir() {
    std::random_device random;
    path_ = fs::temp_directory_path() / ("pelundo-host-test-" + std::to_string(random()));
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The stream is a temporary, so the file is flushed and closed when the statement ends. Empty
// content still creates the file, and existing content is replaced.
void touch(const fs::path& path, const std::string& content = "") { std::ofstream(path) << content; }

// Exceptions of other types pass through and fail the test on their own. When nothing is thrown
// the failure is already recorded, so returning io cannot make a test that expects io pass.
ErrorCode code_of(const std::function<void()>& action) {
  try {
    action();
  } catch (const VaultError& error) {
    return error.code();
  }
  ADD_FAILURE() << "no VaultError";
  return ErrorCode::io;
}

// keys.json alone is enough for ready, and a pending key file counts only beside a database. A
// database with neither is keys_missing, whatever else lies there.
TEST(VaultStatus, DependsOnWhichFilesExist) {
  struct Case {
    std::vector<const char*> files;
    std::optional<Status> status;  // nothing: keys_missing
  };
  const Case cases[] = {
      {{}, Status::fresh},
      {{"keys.json"}, Status::ready},
      {{"keys.json", "tessarin.db"}, Status::ready},
      {{"tessarin.db", "keys.json.pending"}, Status::ready},
      {{"keys.json.pending"}, Status::fresh},
      {{"tessarin.db"}, std::nullopt},
      {{"tessarin.db", "tessarin.lock", "yedekler"}, std::nullopt},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string names;
    for (const char* file : c.files) {
      touch(dir.path() / file);
      names += std::string(file) + " ";
    }
    SCOPED_TRACE(names);
    VaultState state(dir.path());
    if (c.status) {
      EXPECT_EQ(vault_status_check(state), *c.status);
    } else {
      EXPECT_EQ(code_of([&] { vault_status_check(state); }), ErrorCode::keys_missing);
    }
  }
}

// Two levels of the path are missing, and looking for a status must create neither.
TEST(VaultStatus, AMissingDirectoryIsNewAndStaysMissing) {
  TempDir dir;
  VaultState state(dir.path() / "a" / "app.tessarin.desktop");
  EXPECT_EQ(vault_status_check(state), Status::fresh);
  EXPECT_FALSE(fs::exists(dir.path() / "a"));
  EXPECT_EQ(status_name(Status::fresh), "new");
  EXPECT_EQ(status_name(Status::ready), "ready");
}

// Both states live in one process, so the lock must conflict between two handles of the same
// process. POSIX fcntl record locks belong to the process and would let the second one in.
TEST(VaultLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  TempDir dir;
  VaultState first(dir.path() / "vault");
  VaultState second(dir.path() / "vault");
  acquire_lock_file(first);
  EXPECT_TRUE(first.lock_held());
  EXPECT_TRUE(fs::exists(dir.path() / "vault" / "tessarin.lock"));
  EXPECT_NO_THROW(acquire_lock_file(first));  // already held: nothing to do

  EXPECT_EQ(code_of([&] { acquire_lock_file(second); }), ErrorCode::in_use);
  EXPECT_FALSE(second.lock_held());
  EXPECT_EQ(vault_status_check(second), Status::fresh);  // the status needs no lock

  close_vault(first);
  EXPECT_FALSE(first.lock_held());
  EXPECT_NO_THROW(acquire_lock_file(second));
  EXPECT_TRUE(second.lock_held());
}

TEST(VaultLock, CloseAlwaysSucceedsAndTheLockFileKeepsItsContent) {
  TempDir dir;
  touch(dir.path() / "tessarin.lock", "x");
  VaultState state(dir.path());
  close_vault(state);
  close_vault(state);
  acquire_lock_file(state);
  close_vault(state);
  close_vault(state);
  EXPECT_EQ(fs::file_size(dir.path() / "tessarin.lock"), 1u);  // opened, never truncated
}

// A regular file stands where a parent directory is needed, so creating the vault directory fails
// before there is a lock file to open.
TEST(VaultLock, AnUncreatableDirectoryIsAnIoError) {
  TempDir dir;
  touch(dir.path() / "file");
  VaultState state(dir.path() / "file" / "vault");
  EXPECT_EQ(code_of([&] { acquire_lock_file(state); }), ErrorCode::io);
  EXPECT_FALSE(state.lock_held());
}

TEST(VaultCommands, StatusAndLockThroughTheDispatcher) {
  TempDir dir;
  const fs::path vault = dir.path() / "vault";
  lib::Dispatcher dispatcher(vault);
  EXPECT_EQ(dispatcher.call("vault_status", "{}").envelope().dump(), R"({"ok":"new"})");
  EXPECT_EQ(dispatcher.call("vault_lock", "{}").envelope().dump(), R"({"ok":null})");
  EXPECT_EQ(dispatcher.call("vault_lock", "{}").envelope().dump(), R"({"ok":null})");
  // Neither asking for the status nor releasing a lock that was not held may create the directory.
  EXPECT_FALSE(fs::exists(vault));

  fs::create_directories(vault);
  touch(vault / "tessarin.db");
  auto outcome = dispatcher.call("vault_status", "{}");
  EXPECT_EQ(outcome.kind, lib::Outcome::Kind::vault_error);
  EXPECT_EQ(outcome.value["code"], "keys_missing");

  // vault_lock releases a lock taken by an earlier command.
  VaultState other(vault);
  lib::Registry registry;
  // A command that only takes the lock. It runs on the dispatcher's own state, so the lock
  // outlasts the call and other is still refused afterwards.
  registry.add("take", [](VaultState& state, const lib::ArgObject&) -> lib::Json {
    acquire_lock_file(state);
    return nullptr;
  });
  // Must come before the registry is moved into the dispatcher, so that take and vault_lock act on
  // the same state.
  lib::register_status_commands(registry);
  lib::Dispatcher holder(vault, std::move(registry));
  holder.call("take", "{}");
  EXPECT_EQ(code_of([&] { acquire_lock_file(other); }), ErrorCode::in_use);
  holder.call("vault_lock", "{}");
  EXPECT_NO_THROW(acquire_lock_file(other));
}

}  // namespace
}  // namespace tessarin::vault
