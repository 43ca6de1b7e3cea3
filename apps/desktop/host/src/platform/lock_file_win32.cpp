/*
 * Opens the file, then locks all of it without waiting; the handle kept in the object carries the
 * lock until release closes it through the same call table.
 */
#include "platform/lock_file.hpp"

#include "platform/win32.hpp"

namespace tessarin::platform {

LockFile LockFile::try_acquire(const std::filesystem::path& path, Outcome& outcome, const SystemCalls* calls) {
  const SystemCalls& c = calls_or_system(calls);
  // Full sharing lets a second LockFile open the file and fail at the lock, which gives busy; a
  // sharing refusal here would give failed.
  HANDLE h = c.create_file(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL);
  if (h == INVALID_HANDLE_VALUE) {
    outcome = Outcome::failed;
    return LockFile(kNone, calls);
  }
  // The whole file from offset 0, both length words all ones, without waiting.
  OVERLAPPED at{};
  if (!c.lock_file_ex(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, MAXDWORD, MAXDWORD, &at)) {
    // Read before close_handle, which may change the last error.
    outcome = ::GetLastError() == ERROR_LOCK_VIOLATION ? Outcome::busy : Outcome::failed;
    c.close_handle(h);
    return LockFile(kNone, calls);
  }
  outcome = Outcome::acquired;
  return LockFile(reinterpret_cast<std::intptr_t>(h), calls);
}

void LockFile::release() noexcept {
  // Closing the handle drops the lock.
  if (handle_ != kNone) calls_or_system(calls_).close_handle(reinterpret_cast<HANDLE>(handle_));
  handle_ = kNone;
}

}  // namespace tessarin::platform
