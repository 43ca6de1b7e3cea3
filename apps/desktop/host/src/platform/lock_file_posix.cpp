/*
 * Takes the lock with flock on a descriptor opened for it, so the object's one handle stands for
 * both the open file and the lock.
 */
#include "platform/lock_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tessarin::platform {

LockFile LockFile::try_acquire(const std::filesystem::path& path, Outcome& outcome, const SystemCalls*) {
  int fd;
  do {
    // Close-on-exec keeps the descriptor, and with it the lock, from living on in a program
    // started later.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    outcome = Outcome::failed;
    return LockFile(kNone, nullptr);
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // errno is read before close can change it.
    outcome = errno == EWOULDBLOCK ? Outcome::busy : Outcome::failed;
    ::close(fd);
    return LockFile(kNone, nullptr);
  }
  outcome = Outcome::acquired;
  return LockFile(fd, nullptr);
}

void LockFile::release() noexcept {
  if (handle_ != kNone) ::close(static_cast<int>(handle_));  // closing the descriptor drops the lock
  handle_ = kNone;
}

}  // namespace tessarin::platform
