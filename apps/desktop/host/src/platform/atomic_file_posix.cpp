/*
 * Carries out the file operations with POSIX calls, reporting each step to the fault hook before
 * it starts and after it succeeds. Atomic writes fill and flush a temporary sibling, move it onto
 * the target and then flush the folder, in that order, so a crash leaves either no new name or a
 * complete file. A running write holds an flock on its temporary file, and the sweep tries the
 * same lock to tell a live file from a leftover. Error codes travel through errno, so it must be
 * read before another call can change it.
 */
#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#include <cerrno>

#include "base/error.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;
using base::ErrorCode;
using base::VaultError;

namespace {

[[noreturn]] void throw_io() { throw VaultError(ErrorCode::io); }

class Fd {
 public:
  // Takes ownership of the descriptor; a negative one from a failed open is accepted and close
  // then does nothing.
  explicit Fd(int fd) noexcept : fd_(fd) {}
  ~Fd() { close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const noexcept { return fd_; }
  bool close() noexcept {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    // Cleared even when close fails: the number may already be free for reuse, and closing it
    // again could hit another file.
    fd_ = -1;
    return rc == 0;
  }

 private:
  int fd_;
};

// write may take fewer bytes than asked, so the loop continues from the count done so far. An
// interrupted call is repeated; any other error ends it.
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

// A bare name such as "a.csv" has an empty parent, which open would refuse, so the current folder
// is named instead.
fs::path parent_or_dot(const fs::path& p) {
  fs::path parent = p.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

// Missing folders are made 0700 whatever the umask; the target folder, ours, is tightened to
// 0700 when an earlier version left it open to others.
bool make_private_dirs(const fs::path& target) {
  fs::path dir = target.lexically_normal();
  // A trailing slash leaves an empty last component: "a/b/" becomes "a/b", so that the walk below
  // does not visit the same folder twice.
  if (!dir.has_filename()) dir = dir.parent_path();
  std::vector<fs::path> missing;
  struct stat st;
  // Walks up from the wanted folder to the first one that exists, collecting the missing ones with
  // the deepest first.
  for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
    if (::stat(p.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return false;
      break;
    }
    if (errno != ENOENT) return false;
    missing.push_back(p);
    // The root is its own parent; without this stop the loop would not end.
    if (p == p.parent_path()) break;
  }
  // Made in reverse, outermost first, since mkdir creates one level. EEXIST is accepted because
  // another process may have made the folder since the walk.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
  // Looked up again, as the name behind an accepted EEXIST could be a file.
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // Only a folder owned by the effective user is changed. The mask drops the rights of group and
  // others and adds none: 0755 becomes 0700, 0555 becomes 0500.
  if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid()) ::chmod(dir.c_str(), st.st_mode & 0700);
  return true;
}

// Creates temp with mode (whatever the umask), writes and flushes bytes; on failure temp is gone.
void write_temp(const Files& files, const fs::path& temp, std::span<const std::uint8_t> bytes, unsigned mode) {
  files.before(FileOp::create, temp);
  // O_EXCL makes open fail on a name that exists, a symbolic link included, so nothing already
  // there is written through.
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode)));
  if (fd.get() < 0) throw_io();
  ::fchmod(fd.get(), static_cast<mode_t>(mode));
  // Held while it is written: a sweep of stale temporary files passes it by.
  ::flock(fd.get(), LOCK_EX | LOCK_NB);
  files.after(FileOp::create, temp);
  try {
    files.before(FileOp::write, temp);
    if (!write_all(fd.get(), bytes)) throw_io();
    files.after(FileOp::write, temp);
    files.before(FileOp::sync, temp);
    // The content must be on disk before the caller gives it its final name, or a crash could
    // leave that name on missing data.
    if (::fsync(fd.get()) != 0) throw_io();
    // Closed here rather than by the destructor, so that an error reported by close counts as a
    // failed write. This also releases the lock.
    if (!fd.close()) throw_io();
    files.after(FileOp::sync, temp);
  } catch (...) {
    fd.close();
    ::unlink(temp.c_str());
    throw;
  }
}

// Puts temp in place as target without replacing an existing target; errno on failure.
bool place_without_replacing(const fs::path& temp, const fs::path& target) {
  if (::link(temp.c_str(), target.c_str()) == 0) {
    ::unlink(temp.c_str());
    return true;
  }
  // Only errors that mean a link cannot be made here go on to the rename. Others, EEXIST above
  // all, return with errno untouched for the caller.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) return false;
  // A file system without hard links (a memory stick's FAT): rename, refusing to replace.
  return ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

void Files::write_atomic(const fs::path& target, std::span<const std::uint8_t> bytes) const {
  const fs::path temp = temp_sibling(target);
  write_temp(*this, temp, bytes, 0600);
  try {
    // Replaces an existing target in one step, so a reader opening the name finds the old content
    // or the new.
    rename(temp, target);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // The rename is durable only once the directory entry is on disk. The new content is
  // already in place, so a failing directory flush is reported but nothing is undone.
  sync_dir(parent_or_dot(target));
}

void Files::create_new_atomic(const fs::path& target, std::span<const std::uint8_t> bytes, unsigned mode) const {
  const fs::path temp = temp_sibling(target);
  write_temp(*this, temp, bytes, mode);
  try {
    before(FileOp::rename, target);
    if (!place_without_replacing(temp, target))
      throw VaultError(errno == EEXIST ? ErrorCode::already_exists : ErrorCode::io);
    after(FileOp::rename, target);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // Outside the try block: by now the file is in place, so a failed folder flush throws io but
  // leaves the file there.
  sync_dir(parent_or_dot(target));
}

void Files::create_new(const fs::path& target, std::span<const std::uint8_t> bytes, bool sync, unsigned mode) const {
  before(FileOp::create, target);
  // Here the umask does apply: 0644 under a umask of 077 gives 0600.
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
  // An absent file is the wanted result, so ENOENT passes.
  if (::unlink(target.c_str()) != 0 && errno != ENOENT) throw_io();
  after(FileOp::remove, target);
}

void Files::sync_dir(const fs::path& dir) const {
  before(FileOp::sync_dir, dir);
  // A folder can only be opened for reading, which is enough for fsync.
  Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) throw_io();
  after(FileOp::sync_dir, dir);
}

void Files::sweep_stale_temps(const fs::path& dir, std::string_view extension) const noexcept {
  std::error_code ec;
  // The error_code forms keep iteration from throwing out of a noexcept function; an error ends
  // the sweep.
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    if (!is_temp_name(it->path().filename().string(), extension)) continue;
    // Only a regular file that no running write holds.
    Fd fd(::open(it->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    // The check uses the open descriptor, so it describes the very file that is locked next.
    // O_NONBLOCK keeps the open from waiting on a pipe that bears such a name.
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // write_temp still holds its lock on a file in progress, so this attempt fails at once and the
    // file is kept.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    remove_quietly(it->path());
  }
}

bool path_exists(const fs::path& p) noexcept {
  struct stat st;
  // lstat does not follow links, so a dangling link also counts as a taken name.
  return ::lstat(p.c_str(), &st) == 0;
}

std::optional<FileInfo> file_info(const fs::path& p) noexcept {
  struct stat st;
  if (::stat(p.c_str(), &st) != 0) return std::nullopt;
  return FileInfo{S_ISREG(st.st_mode), static_cast<std::uint64_t>(st.st_size)};
}

void keep_private(const fs::path& p) noexcept {
  struct stat st;
  if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(p.c_str(), 0600);
}

bool make_new_private_dir(const fs::path& dir) noexcept { return ::mkdir(dir.c_str(), 0700) == 0; }

}  // namespace tessarin::platform
