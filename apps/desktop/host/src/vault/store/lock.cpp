/*
 * Takes the vault's exclusive lock and stores it in VaultState, whose optional then owns it. The
 * short overload supplies the system files.
 */
#include "vault/store/lock.hpp"

#include <system_error>

#include "base/error.hpp"
#include "platform/atomic_file.hpp"

namespace tessarin::vault {

void acquire_lock_file(VaultState& state) { acquire_lock_file(platform::system_files(), state); }

void acquire_lock_file(const platform::Files& files, VaultState& state) {
  if (state.lock_held()) return;
  // The lock file lives inside the vault directory, so the directory must exist first.
  files.make_dirs(state.dir);
  auto outcome = platform::LockFile::Outcome::failed;
  auto lock = platform::LockFile::try_acquire(state.dir / kLockFile, outcome);
  switch (outcome) {
    case platform::LockFile::Outcome::acquired:
      state.lock.emplace(std::move(lock));
      return;
    case platform::LockFile::Outcome::busy:
      throw VaultError(ErrorCode::in_use);
    case platform::LockFile::Outcome::failed:
      break;
  }
  throw VaultError(ErrorCode::io);
}

}  // namespace tessarin::vault
