/*
 * Takes a non-waiting flock and ties it to the life of a LockFile. try_acquire opens and locks the
 * file and reports through outcome; moves pass the descriptor on, and release closes it from the
 * destructor and before a move assignment. An fd_ of -1 marks an object that owns nothing.
 */
#include "platform/lock_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tessarin::platform {

LockFile LockFile::try_acquire(const std::filesystem::path& path, Outcome& outcome) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    outcome = Outcome::failed;
    return LockFile(-1);
  }
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // errno is read before close, which may overwrite it.
    outcome = errno == EWOULDBLOCK ? Outcome::busy : Outcome::failed;
    ::close(fd);
    return LockFile(-1);
  }
  outcome = Outcome::acquired;
  return LockFile(fd);
}

LockFile::LockFile(LockFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

LockFile& LockFile::operator=(LockFile&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

LockFile::~LockFile() { release(); }

void LockFile::release() noexcept {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
}

}  // namespace tessarin::platform
