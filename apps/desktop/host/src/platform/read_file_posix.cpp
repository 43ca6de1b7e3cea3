#include "platform/read_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tessarin::platform {
namespace {

// Opens a file for reading without blocking on a FIFO; -1 (errno set, EINVAL for a file that
// is not regular) on failure.
int open_regular_for_reading(const std::filesystem::path& path) noexcept {
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of waiting for one.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat st;
  int error = 0;
  if (::fstat(fd, &st) != 0) error = errno;
  else if (!S_ISREG(st.st_mode)) error = EINVAL;
  if (error != 0) {
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

ReadStatus open_status() noexcept {
  if (errno == ENOENT) return ReadStatus::absent;
  return errno == EINVAL ? ReadStatus::not_regular : ReadStatus::failed;
}

// Reads until `buffer` is full or the file ends: the count, or -1 on a failed read.
ssize_t read_up_to(int fd, base::SecretBytes& buffer) noexcept {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace

ReadStatus read_file_head(const std::filesystem::path& path, std::size_t size, base::SecretBytes& out) {
  out = base::SecretBytes();
  const int fd = open_regular_for_reading(path);
  if (fd < 0) return open_status();
  base::SecretBytes buffer(size);
  const ssize_t got = read_up_to(fd, buffer);
  ::close(fd);
  if (got < 0) return ReadStatus::failed;
  buffer.truncate(static_cast<std::size_t>(got));
  out = std::move(buffer);
  return ReadStatus::ok;
}

ReadStatus read_regular_file(const std::filesystem::path& path, std::uint64_t limit, base::SecretBytes& out) {
  out = base::SecretBytes();
  const int fd = open_regular_for_reading(path);
  if (fd < 0) return open_status();
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return ReadStatus::failed;
  }
  if (static_cast<std::uint64_t>(st.st_size) > limit) {
    ::close(fd);
    return ReadStatus::too_large;
  }
  // One byte more than the size seen, so a file that grew meanwhile is noticed.
  base::SecretBytes buffer(static_cast<std::size_t>(st.st_size) + 1);
  const ssize_t done = read_up_to(fd, buffer);
  ::close(fd);
  // A file that grew or shrank while being read was being written meanwhile.
  if (done != static_cast<ssize_t>(st.st_size)) return ReadStatus::failed;
  buffer.truncate(static_cast<std::size_t>(done));
  out = std::move(buffer);
  return ReadStatus::ok;
}

}  // namespace tessarin::platform
