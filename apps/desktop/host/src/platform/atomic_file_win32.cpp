/*
 * Carries out the file operations with Windows calls, keeping the step order and fault points the
 * crash-safe sequences rely on. File creation, writes, flushes, moves, deletions and closes go
 * through the table that calls_or_system picks, while folder creation and attribute queries call
 * the system directly. A temporary file is written, flushed and closed before it is moved, because
 * its open handle shares no deletion and would block the move. That same sharing rule, not a lock,
 * protects a running write from the sweep.
 */
#include "platform/atomic_file.hpp"

#include <algorithm>
#include <vector>

#include "base/error.hpp"
#include "platform/win32.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;
using base::ErrorCode;
using base::VaultError;

namespace {

[[noreturn]] void throw_io() { throw VaultError(ErrorCode::io); }

// A handle closed through the call table, so tests see every close.
class File {
 public:
  // Takes ownership of the handle. The table is held by reference and must outlive this object.
  File(const SystemCalls& calls, HANDLE h) noexcept : calls_(calls), h_(h) {}
  ~File() { close(); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  HANDLE get() const noexcept { return h_; }
  bool valid() const noexcept { return h_ != INVALID_HANDLE_VALUE; }
  bool close() noexcept {
    if (!valid()) return true;
    const BOOL ok = calls_.close_handle(h_);
    // Marks the handle as gone whatever the result, so the destructor does not close it a second
    // time after an explicit close.
    h_ = INVALID_HANDLE_VALUE;
    return ok != FALSE;
  }

 private:
  const SystemCalls& calls_;
  HANDLE h_;
};

bool write_all(const SystemCalls& calls, HANDLE h, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // WriteFile takes a 32-bit count, so larger content goes out in pieces of at most 1 GiB: 2.5
    // GiB takes two full pieces and one of half a GiB.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    // A call that succeeds without writing anything is treated as a failure; otherwise the loop
    // could run forever.
    if (!calls.write_file(h, bytes.data() + done, chunk, &written) || written == 0) return false;
    done += written;
  }
  return true;
}

bool is_dir(const fs::path& p) {
  const DWORD attrs = ::GetFileAttributesW(p.c_str());
  // The invalid value has all bits set, the directory bit among them, so it must be ruled out
  // before the bit is tested.
  return attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The move that replaces: on disk before it returns, so no folder flush is needed after it.
constexpr DWORD kReplace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

// Creates temp, writes and flushes bytes; on failure temp is gone.
void write_temp(const Files& files, const SystemCalls& calls, const fs::path& temp, std::span<const std::uint8_t> bytes) {
  files.before(FileOp::create, temp);
  // No delete sharing while it is being written: a sweep of stale temporary files passes it by.
  File file(calls, calls.create_file(temp.c_str(), GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) throw_io();
  files.after(FileOp::create, temp);
  try {
    files.before(FileOp::write, temp);
    if (!write_all(calls, file.get(), bytes)) throw_io();
    files.after(FileOp::write, temp);
    files.before(FileOp::sync, temp);
    // Flushed before the move, so the final name does not appear ahead of its content.
    if (!calls.flush_file_buffers(file.get())) throw_io();
    // An explicit close lets its error count as a failed write, and it must come before the
    // caller's move.
    if (!file.close()) throw_io();
    files.after(FileOp::sync, temp);
  } catch (...) {
    // The handle has to be closed first: while it is open without delete sharing, the deletion
    // would be refused.
    file.close();
    calls.delete_file(temp.c_str());
    throw;
  }
}

}  // namespace

void Files::write_atomic(const fs::path& target, std::span<const std::uint8_t> bytes) const {
  const SystemCalls& calls = calls_or_system(calls_);
  const fs::path temp = temp_sibling(target);
  write_temp(*this, calls, temp, bytes);
  try {
    // Goes through the replacing, write-through move, so the target switches from old content to
    // new and the move is on disk on return.
    rename(temp, target);
  } catch (...) {
    calls.delete_file(temp.c_str());
    throw;
  }
  // Only passes the fault points here. It stands after the try block because the target has
  // already been replaced.
  sync_dir(target.parent_path());
}

// The unnamed last parameter is the POSIX mode.
void Files::create_new(const fs::path& target, std::span<const std::uint8_t> bytes, bool sync, unsigned) const {
  const SystemCalls& calls = calls_or_system(calls_);
  before(FileOp::create, target);
  // CREATE_NEW fails on a name that exists instead of opening it.
  File file(calls, calls.create_file(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW, FILE_ATTRIBUTE_NORMAL));
  if (!file.valid()) {
    // Read at once, before another system call can overwrite it. Both codes can mean that the name
    // is taken.
    const DWORD error = ::GetLastError();
    throw VaultError(error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? ErrorCode::already_exists
                                                                                  : ErrorCode::io);
  }
  after(FileOp::create, target);
  before(FileOp::write, target);
  if (!write_all(calls, file.get(), bytes)) throw_io();
  after(FileOp::write, target);
  if (sync) {
    before(FileOp::sync, target);
    if (!calls.flush_file_buffers(file.get())) throw_io();
    after(FileOp::sync, target);
  }
  // Closing by hand reports an error that the destructor would drop.
  if (!file.close()) throw_io();
}

void Files::create_new_atomic(const fs::path& target, std::span<const std::uint8_t> bytes, unsigned) const {
  const SystemCalls& calls = calls_or_system(calls_);
  const fs::path temp = temp_sibling(target);
  write_temp(*this, calls, temp, bytes);
  try {
    before(FileOp::rename, target);
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken.
    if (!calls.move_file_ex(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      // Saved before the handler below deletes the temporary file, which may set a new error.
      const DWORD error = ::GetLastError();
      throw VaultError(error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? ErrorCode::already_exists
                                                                                    : ErrorCode::io);
    }
    after(FileOp::rename, target);
  } catch (...) {
    calls.delete_file(temp.c_str());
    throw;
  }
  // Reached once the file has its final name, so a fault raised here does not take the file away
  // again.
  sync_dir(target.parent_path());
}

void Files::make_dirs(const fs::path& dir) const {
  before(FileOp::make_dir, dir);
  fs::path target = dir.lexically_normal();
  // Drops the empty component a trailing separator leaves, so the walk starts at the folder
  // itself.
  if (!target.has_filename()) target = target.parent_path();
  std::vector<fs::path> missing;
  // Climbs until an existing folder is found, noting the missing ones with the deepest first.
  for (fs::path p = target; !p.empty() && !is_dir(p); p = p.parent_path()) {
    if (::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES) throw_io();  // a file in the way
    missing.push_back(p);
    // A root is its own parent, so a drive that does not exist would otherwise keep the loop
    // going.
    if (p == p.parent_path()) break;
  }
  // Outermost folder first, since CreateDirectoryW makes one level. A folder that appeared in the
  // meantime is accepted.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (!::CreateDirectoryW(it->c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) throw_io();
  // Settles what an accepted ERROR_ALREADY_EXISTS left open: the name must now be a folder.
  if (!is_dir(target)) throw_io();
  after(FileOp::make_dir, dir);
}

void Files::rename(const fs::path& from, const fs::path& to) const {
  before(FileOp::rename, to);
  // Replaces an existing target, unlike the move in create_new_atomic.
  if (!calls_or_system(calls_).move_file_ex(from.c_str(), to.c_str(), kReplace)) throw_io();
  after(FileOp::rename, to);
}

void Files::remove(const fs::path& target) const {
  before(FileOp::remove, target);
  if (!calls_or_system(calls_).delete_file(target.c_str())) {
    const DWORD error = ::GetLastError();
    // A missing file or a missing folder on the way to it both mean there is nothing left to
    // remove.
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw_io();
  }
  after(FileOp::remove, target);
}

// Windows has no flush of a folder entry; the write-through move stands in for it. The fault
// points stay, so the crash-safe sequences are tested in the same steps everywhere.
void Files::sync_dir(const fs::path& dir) const {
  before(FileOp::sync_dir, dir);
  after(FileOp::sync_dir, dir);
}

void Files::sweep_stale_temps(const fs::path& dir, std::string_view extension) const noexcept {
  const SystemCalls& calls = calls_or_system(calls_);
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // The native name is wide text; it is converted because the pattern test and the extension use
    // narrow text.
    if (!is_temp_name(to_utf8(it->path().filename().native()), extension)) continue;
    const DWORD attrs = ::GetFileAttributesW(it->path().c_str());
    // Folders and reparse points, symbolic links among them, are left alone even when their name
    // fits the pattern.
    if (attrs == INVALID_FILE_ATTRIBUTES || (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
      continue;
    // A write still holding the file shares no deletion: the call fails and the file stays.
    try {
      // The fault hook may throw, and this function is noexcept, so each file has its own try
      // block and one failure does not end the sweep.
      before(FileOp::remove, it->path());
      if (calls.delete_file(it->path().c_str())) after(FileOp::remove, it->path());
    } catch (...) {
    }
  }
}

// The attributes are those of a link itself, so a link whose target is missing still counts as
// present.
bool path_exists(const fs::path& p) noexcept { return ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::optional<FileInfo> file_info(const fs::path& p) noexcept {
  // Access 0 asks for metadata only, and full sharing keeps this handle from blocking other users
  // of the file. The backup flag is what allows a folder to be opened.
  Handle h(::CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!h.valid() || !::GetFileInformationByHandle(h.get(), &info)) return std::nullopt;
  // The disk type rules out devices and pipes, which can also be opened by name.
  const bool regular = ::GetFileType(h.get()) == FILE_TYPE_DISK && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  // The size arrives in two 32-bit halves: high 1 and low 5 give 4294967301. The high half is
  // widened before the shift, or its bits would be lost.
  return FileInfo{regular, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow};
}

void keep_private(const fs::path&) noexcept {}

// Makes a single level, so a missing parent also gives false.
bool make_new_private_dir(const fs::path& dir) noexcept { return ::CreateDirectoryW(dir.c_str(), nullptr) != FALSE; }

}  // namespace tessarin::platform
