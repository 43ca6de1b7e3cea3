/*
 * Turns a path typed by the user into a resolved one, or throws. Checks on the text come first,
 * then the parent is resolved through its links, and only then are the device and vault rules
 * applied, so they judge the real location. Write mode ends there with a name that may not exist
 * yet; read mode also resolves the file and repeats the rules on it.
 */
#include "platform/user_path.hpp"

#include <sys/stat.h>

#include <string>

#include "base/error.hpp"
#include "platform/user_path_steps.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;
using base::ErrorCode;
using base::VaultError;

namespace {

using user_path_steps::refuse;
using user_path_steps::trim;

bool same(const fs::path& a, const fs::path& b) { return a == b; }
bool inside(const fs::path& p, const fs::path& base) { return user_path_steps::inside(p, base, same); }

bool device_path(const fs::path& p) {
  for (const char* root : {"/dev", "/proc", "/sys", "/run"})
    if (inside(p, root)) return true;
  return false;
}

}  // namespace

fs::path check_user_path(std::string_view text, const fs::path& vault_dir, bool write_mode,
                         std::string_view extension) {
  const std::string_view t = trim(text);
  if (t.empty()) refuse();
  auto slash = [](char c) { return c == '/' || c == '\\'; };
  if (t.size() >= 2 && slash(t[0]) && slash(t[1])) refuse();
  if (t.front() != '/') refuse();
  if (t.find('\0') != std::string_view::npos) refuse();

  const fs::path given(t);
  const fs::path name = given.filename();
  // The extension is passed without its dot: "json" accepts "a.json" but not "a.JSON" or
  // "a.json.txt".
  const std::string want = "." + std::string(extension);
  if (name.empty() || name == "." || name == ".." || name.extension().string() != want ||
      name.stem().empty())
    refuse();
  const fs::path parent = given.parent_path();
  if (parent.empty()) refuse();

  std::error_code ec;
  // Only the parent is resolved, as canonical fails on a file that does not exist yet.
  const fs::path real_parent = fs::canonical(parent, ec);
  if (ec || !fs::is_directory(real_parent, ec)) throw VaultError(ErrorCode::io);
  const fs::path joined = real_parent / name;
  if (device_path(joined)) refuse();

  std::error_code vec;
  fs::path real_vault = fs::canonical(vault_dir, vec);
  // A vault folder that cannot be resolved is compared by its normalised spelling instead.
  if (vec) real_vault = vault_dir.lexically_normal();
  const fs::path backups = real_vault / "yedekler";

  if (write_mode) {
    // Unlike reading, writing is refused in the backups folder too.
    if (inside(joined, real_vault)) refuse();
    if (fs::is_directory(joined, ec)) refuse();
    return joined;
  }

  if (inside(joined, real_vault) && !inside(joined, backups)) refuse();
  // The name itself may be a link, so the checks below run again on its target.
  const fs::path real_file = fs::canonical(joined, ec);
  if (ec) throw VaultError(ErrorCode::io);
  struct stat st;
  if (::stat(real_file.c_str(), &st) != 0) throw VaultError(ErrorCode::io);
  if (!S_ISREG(st.st_mode)) refuse();
  if (device_path(real_file)) refuse();
  if (inside(real_file, real_vault) && !inside(real_file, backups)) refuse();
  return real_file;
}

}  // namespace tessarin::platform
