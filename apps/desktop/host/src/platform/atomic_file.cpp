/*
 * Holds the parts of the file operations that need no system call of their own: the fault hook
 * around each step, the naming of temporary files and the test that recognises such names.
 * temp_sibling and is_temp_name must agree on one pattern, because the sweep finds leftovers by
 * name alone. Changing one without the other would leave stale files behind.
 */
#include "platform/atomic_file.hpp"

#include <array>

#include "base/error.hpp"
#include "base/hex.hpp"
#include "platform/random.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;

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
  if (faults_ && faults_->fail(op, target)) throw base::VaultError(base::ErrorCode::io);
}

void Files::after(FileOp op, const fs::path& target) const {
  if (faults_) faults_->done(op, target);
}

fs::path Files::temp_sibling(const fs::path& target) const {
  // Joined as paths, not as narrow text, so a name outside ASCII keeps its own encoding.
  fs::path name = target.filename();
  // These names would give no usable file name for the temporary.
  if (name.empty() || name == "." || name == "..") name = "ts";
  // Six random bytes become the 12 hex digits that is_temp_name expects.
  std::array<std::uint8_t, 6> suffix{};
  random_.fill(suffix);
  fs::path parent = target.parent_path();
  if (parent.empty()) parent = ".";
  fs::path temp = ".";
  temp += name;
  temp += "." + base::to_hex(suffix) + ".tmp";
  // Staying in the target's folder keeps both names on one file system, which a rename needs.
  return parent / temp;
}

void Files::write_atomic(const fs::path& target, const std::string& text) const {
  write_atomic(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Files::remove_quietly(const fs::path& target) const noexcept {
  try {
    remove(target);
    return true;
  } catch (...) {
    // A failed removal still counts as success when nothing is left at the path.
    return !path_exists(target);
  }
}

bool is_temp_name(std::string_view name, std::string_view extension) noexcept {
  // "." + name ending in ".<extension>" + "." + 12 hex + ".tmp", the name being more than that.
  const std::size_t tail = 1 + extension.size() + 1 + 12 + 4;
  // For "csv" the tail is 21 characters, so the shortest match has 23: the leading dot, one
  // character of name and the tail, as in ".a.csv.0123456789ab.tmp".
  if (name.size() <= 1 + tail || name[0] != '.' || !name.ends_with(".tmp")) return false;
  // The extension with a dot on both sides, ".csv." in that example.
  const std::string_view middle = name.substr(name.size() - tail, 2 + extension.size());
  if (middle.front() != '.' || middle.back() != '.' || middle.substr(1, extension.size()) != extension) return false;
  return name.substr(name.size() - 16, 12).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Files& system_files() {
  // Built on the first call; the language makes this initialisation run once even when threads
  // race for it.
  static Files files(system_random());
  return files;
}

}  // namespace tessarin::platform
