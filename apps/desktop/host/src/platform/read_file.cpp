#include "platform/read_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tessarin::platform {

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

ReadStatus read_regular_file(const std::filesystem::path& path, std::uint64_t limit, base::SecretBytes& out) {
  out = base::SecretBytes();
  const int fd = open_regular_for_reading(path);
  if (fd < 0) {
    if (errno == ENOENT) return ReadStatus::absent;
    return errno == EINVAL ? ReadStatus::not_regular : ReadStatus::failed;
  }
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
  std::size_t done = 0;
  ReadStatus status = ReadStatus::ok;
  while (done < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      status = ReadStatus::failed;
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (status != ReadStatus::ok) return status;
  // A file that grew or shrank while being read was being written meanwhile.
  if (done != static_cast<std::size_t>(st.st_size)) return ReadStatus::failed;
  buffer.truncate(done);
  out = std::move(buffer);
  return ReadStatus::ok;
}

}  // namespace tessarin::platform
