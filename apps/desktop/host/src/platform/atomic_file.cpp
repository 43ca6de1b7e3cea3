#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>
#include <cerrno>

#include "base/error.hpp"
#include "base/hex.hpp"
#include "platform/random.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;
using base::ErrorCode;
using base::VaultError;

namespace {

[[noreturn]] void throw_io() { throw VaultError(ErrorCode::io); }

class Fd {
 public:
  explicit Fd(int fd) noexcept : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const noexcept { return fd_; }
  bool close() noexcept {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, std::span<const std::uint8_t> bytes) noexcept {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

fs::path parent_or_dot(const fs::path& p) {
  fs::path parent = p.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

bool make_private_dirs(const fs::path& target) {
  fs::path dir = target.lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();
  std::vector<fs::path> missing;
  struct stat st;
  for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      break;
    }
    if (errno != ENOENT) return false;
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::chmod(dir.c_str(), st.st_mode & 0700);
  return true;
}

const char* file_op_name(FileOp op) noexcept {
  switch (op) {
    case FileOp::make_dir: return "make_dir";
    case FileOp::create: return "create";
    case FileOp::write: return "write";
    case FileOp::sync: return "sync";
    case FileOp::rename: return "rename";
    case FileOp::sync_dir: return "sync_dir";
    case FileOp::remove: return "remove";
    case FileOp::external: return "external";
  }
  return "?";
}

void Files::before(FileOp op, const fs::path& target) const {
  if (faults_ && faults_->fail(op, target)) throw_io();
}

void Files::after(FileOp op, const fs::path& target) const {
  if (faults_) faults_->done(op, target);
}

fs::path Files::temp_sibling(const fs::path& target) const {
  std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") name = "ts";
  std::array<std::uint8_t, 6> suffix{};
  random_.fill(suffix);
  return parent_or_dot(target) / ("." + name + "." + base::to_hex(suffix) + ".tmp");
}

void Files::write_atomic(const fs::path& target, const std::string& text) const {
  write_atomic(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Files::write_temp(const fs::path& temp, std::span<const std::uint8_t> bytes, unsigned mode) const {
  before(FileOp::create, temp);
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
  if (fd.get() < 0) throw_io();
  ::fchmod(fd.get(), static_cast<mode_t>(mode));  // the mode asked for, whatever the umask
  // Held while it is written: a sweep of stale temporary files passes it by.
  ::flock(fd.get(), LOCK_EX | LOCK_NB);
  after(FileOp::create, temp);
  try {
    before(FileOp::write, temp);
    if (!write_all(fd.get(), bytes)) throw_io();
    after(FileOp::write, temp);
    before(FileOp::sync, temp);
    if (::fsync(fd.get()) != 0) throw_io();
    if (!fd.close()) throw_io();
    after(FileOp::sync, temp);
  } catch (...) {
    fd.close();
    ::unlink(temp.c_str());
    throw;
  }
}

void Files::write_atomic(const fs::path& target, std::span<const std::uint8_t> bytes) const {
  const fs::path temp = temp_sibling(target);
  write_temp(temp, bytes, 0600);
  try {
    rename(temp, target);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // The rename is durable only once the directory entry is on disk. The new content is
  // already in place, so a failing directory flush is reported but nothing is undone.
  sync_dir(parent_or_dot(target));
}

void Files::create_new(const fs::path& target, std::span<const std::uint8_t> bytes, bool sync, unsigned mode) const {
  before(FileOp::create, target);
  Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
  if (fd.get() < 0) throw VaultError(errno == EEXIST ? ErrorCode::already_exists : ErrorCode::io);
  after(FileOp::create, target);
  before(FileOp::write, target);
  if (!write_all(fd.get(), bytes)) throw_io();
  after(FileOp::write, target);
  if (sync) {
    before(FileOp::sync, target);
    if (::fsync(fd.get()) != 0) throw_io();
    after(FileOp::sync, target);
  }
  if (!fd.close()) throw_io();
}

namespace {

// Puts temp in place as target without replacing an existing target; errno on failure.
bool place_without_replacing(const fs::path& temp, const fs::path& target) {
  if (::link(temp.c_str(), target.c_str()) == 0) {
    ::unlink(temp.c_str());
    return true;
  }
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
  // A file system without hard links (a memory stick's FAT): rename, refusing to replace.
  return ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

void Files::create_new_atomic(const fs::path& target, std::span<const std::uint8_t> bytes, unsigned mode) const {
  const fs::path temp = temp_sibling(target);
  write_temp(temp, bytes, mode);
  try {
    before(FileOp::rename, target);
    if (!place_without_replacing(temp, target))
      throw VaultError(errno == EEXIST ? ErrorCode::already_exists : ErrorCode::io);
    after(FileOp::rename, target);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  sync_dir(parent_or_dot(target));
}

void Files::make_dirs(const fs::path& dir) const {
  before(FileOp::make_dir, dir);
  if (!make_private_dirs(dir)) throw_io();
  after(FileOp::make_dir, dir);
}

void Files::rename(const fs::path& from, const fs::path& to) const {
  before(FileOp::rename, to);
  if (::rename(from.c_str(), to.c_str()) != 0) throw_io();
  after(FileOp::rename, to);
}

void Files::remove(const fs::path& target) const {
  before(FileOp::remove, target);
  if (::unlink(target.c_str()) != 0 && errno != ENOENT) throw_io();
  after(FileOp::remove, target);
}

bool Files::remove_quietly(const fs::path& target) const noexcept {
  try {
    remove(target);
    return true;
  } catch (...) {
    return !path_exists(target);
  }
}

void Files::sync_dir(const fs::path& dir) const {
  before(FileOp::sync_dir, dir);
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) throw_io();
  after(FileOp::sync_dir, dir);
}

void Files::sweep_stale_temps(const fs::path& dir, std::string_view extension) const noexcept {
  const std::string middle = "." + std::string(extension) + ".";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // "." + name ending in ".<extension>" + "." + 12 hex + ".tmp", the name being more than that.
    const std::size_t tail = middle.size() + 12 + 4;
    if (name.size() <= 1 + tail || name[0] != '.' || !name.ends_with(".tmp") ||
        name.compare(name.size() - tail, middle.size(), middle) != 0)
      continue;
    const std::string_view hex = std::string_view(name).substr(name.size() - 16, 12);
    if (hex.find_first_not_of("0123456789abcdef") != std::string_view::npos) continue;
    // Only a regular file that no running write holds.
    Fd fd(::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    remove_quietly(it->path());
  }
}

bool path_exists(const fs::path& p) noexcept {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

Files& system_files() {
  static Files files(system_random());
  return files;
}

}  // namespace tessarin::platform
