#pragma once
// File operations of the vault: the atomic replacement and the small steps that the
// crash-safe sequences are built from. Every step passes through an optional fault hook
// so tests can fail it, or stop the process right after it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessarin::platform {

class RandomSource;
// The operating system's file calls beneath Files and LockFile, defined by a platform that
// routes them through a table (platform/win32.hpp) so its own tests can watch them; null means
// the real calls.
struct SystemCalls;

enum class FileOp : std::uint8_t {
  make_dir,     // create a directory (and its parents)
  create,       // create a new file
  write,        // write bytes into a file being created
  sync,         // flush a file to disk
  rename,       // move a file over its target
  sync_dir,     // flush a directory entry
  remove,       // delete a file
  external,     // a write done by another component (the database engine) on this path
};

const char* file_op_name(FileOp op) noexcept;

class FileFaults {
 public:
  virtual ~FileFaults() = default;
  // Called before each step; true makes the step fail as the system call would.
  virtual bool fail(FileOp op, const std::filesystem::path& target) = 0;
  // Called after each successful step.
  virtual void done(FileOp op, const std::filesystem::path& target) = 0;
};

// Failures throw base::VaultError(io) unless stated otherwise.
class Files {
 public:
  explicit Files(RandomSource& random, FileFaults* faults = nullptr, const SystemCalls* calls = nullptr) noexcept
      : random_(random), faults_(faults), calls_(calls) {}

  // ".<name>.<12 lower-case hex>.tmp" beside target; "ts" stands in for a missing name.
  std::filesystem::path temp_sibling(const std::filesystem::path& target) const;

  // Temporary sibling, write, flush to disk, rename over target (written through), flush the
  // directory where the system has such a flush. On failure
  // the temporary file is gone and the target is as it was.
  void write_atomic(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) const;
  void write_atomic(const std::filesystem::path& target, const std::string& text) const;

  // Creates target as a new file holding bytes, never opening an existing one:
  // already_exists if the name is taken, io otherwise. No flush to disk unless asked. On POSIX
  // the mode is 0600 (the vault's files) unless the caller asks for another, before the umask;
  // on Windows a new file takes its folder's access list and the mode is not used.
  void create_new(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, bool sync,
                  unsigned mode = 0600) const;

  // As create_new, but the content is written to a temporary sibling, flushed and then put
  // in place under the name without replacing anything, so the name never holds a partial
  // file: already_exists if the name is taken at that moment, io for any other failure (the
  // temporary file is then gone). POSIX: the file gets mode whatever the umask.
  void create_new_atomic(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         unsigned mode) const;

  // The folder and its missing parents. POSIX: private to the user (0700), and the folder itself
  // is tightened to 0700 when it is already there and open to others.
  void make_dirs(const std::filesystem::path& dir) const;
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Removing a file that is already absent succeeds.
  void remove(const std::filesystem::path& target) const;
  // Best effort: true when the file is gone afterwards.
  bool remove_quietly(const std::filesystem::path& target) const noexcept;
  void sync_dir(const std::filesystem::path& dir) const;

  // Removes what interrupted atomic writes of "*.<extension>" files left in dir: hidden
  // temporary names of that kind that no running write still holds. Best effort.
  void sweep_stale_temps(const std::filesystem::path& dir, std::string_view extension) const noexcept;

  // Fault points for work done by others (the database engine writing a file).
  void before(FileOp op, const std::filesystem::path& target) const;
  void after(FileOp op, const std::filesystem::path& target) const;

  RandomSource& random() const noexcept { return random_; }

 private:
  RandomSource& random_;
  FileFaults* faults_;
  [[maybe_unused]] const SystemCalls* calls_;  // used where the platform routes its calls
};

// ".<name ending in .extension>.<12 lower-case hex>.tmp": a leftover of an atomic write.
bool is_temp_name(std::string_view name, std::string_view extension) noexcept;

// Metadata can be read; any failure counts as absent.
bool path_exists(const std::filesystem::path& p) noexcept;

// What the file system says about a path, links followed; nothing when it says nothing.
struct FileInfo {
  bool regular;
  std::uint64_t size;
};
std::optional<FileInfo> file_info(const std::filesystem::path& p) noexcept;

// Best effort: a file others may read becomes the user's alone (POSIX: mode 0600). On Windows a
// file takes its folder's access list, so there is nothing to tighten.
void keep_private(const std::filesystem::path& p) noexcept;

// A new folder, private to the user (POSIX: 0700); false when it exists or cannot be made.
bool make_new_private_dir(const std::filesystem::path& dir) noexcept;

// The process-wide instance over the system random source, without faults.
Files& system_files();

}  // namespace tessarin::platform
