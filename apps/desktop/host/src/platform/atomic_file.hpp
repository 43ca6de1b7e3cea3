#pragma once
// File operations of the vault: the atomic replacement and the small steps that the
// crash-safe sequences are built from. Every step passes through an optional fault hook
// so tests can fail it, or stop the process right after it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tessarin::platform {

class RandomSource;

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
  explicit Files(RandomSource& random, FileFaults* faults = nullptr) noexcept : random_(random), faults_(faults) {}

  // ".<name>.<12 lower-case hex>.tmp" beside target; "ts" stands in for a missing name.
  std::filesystem::path temp_sibling(const std::filesystem::path& target) const;

  // Temporary sibling, write, fsync, rename over target, fsync the directory. On failure
  // the temporary file is gone and the target is as it was.
  void write_atomic(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) const;
  void write_atomic(const std::filesystem::path& target, const std::string& text) const;

  // Creates target as a new file holding bytes, never opening an existing one:
  // already_exists if the name is taken, io otherwise. No flush to disk unless asked. The mode
  // is 0600 (the vault's files) unless the caller asks for another, before the umask.
  void create_new(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, bool sync,
                  unsigned mode = 0600) const;

  // As create_new, but the content is written to a temporary sibling, flushed and then put
  // in place under the name without replacing anything, so the name never holds a partial
  // file: already_exists if the name is taken at that moment, io for any other failure (the
  // temporary file is then gone). The file gets mode whatever the umask.
  void create_new_atomic(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         unsigned mode) const;

  // The folder and its missing parents, private to the user (0700); the folder itself is
  // tightened to 0700 when it is already there and open to others.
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
  // Creates temp with mode (whatever the umask), writes and flushes bytes; on failure temp is gone.
  void write_temp(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes, unsigned mode) const;

  RandomSource& random_;
  FileFaults* faults_;
};

// Missing folders are made 0700 whatever the umask; the target folder, ours, is tightened to
// 0700 when an earlier version left it open to others. False when it cannot be made.
bool make_private_dirs(const std::filesystem::path& target);

// Metadata can be read; any failure counts as absent.
bool path_exists(const std::filesystem::path& p) noexcept;

// The process-wide instance over the system random source, without faults.
Files& system_files();

}  // namespace tessarin::platform
