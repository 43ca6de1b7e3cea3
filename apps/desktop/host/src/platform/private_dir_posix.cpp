/*
 * Creates a folder tree closed to group and others, strips their access from what it already
 * holds, and narrows the process's file mode mask.
 */
#include "platform/private_dir.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.hpp"

namespace tessarin::platform {
namespace fs = std::filesystem;

namespace {

void tighten(const fs::path& p, const struct stat& st) {
  // Another owner's entries are left alone; a file at 0644 becomes 0600.
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) == 0) return;
  ::chmod(p.c_str(), S_ISDIR(st.st_mode) ? 0700 : (st.st_mode & 0700));
}

}  // namespace

bool make_private_tree(const fs::path& target) {
  fs::path dir = target.lexically_normal();
  // A trailing slash leaves an empty last component; without this, lstat on "/a/b/" would follow a
  // link at b.
  if (!dir.has_filename()) dir = dir.parent_path();
  try {
    system_files().make_dirs(dir);
  } catch (...) {
    return false;
  }
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  tighten(dir, st);
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (::lstat(it->path().c_str(), &st) != 0 || S_ISLNK(st.st_mode)) continue;
    tighten(it->path(), st);
  }
  return true;
}

void keep_new_files_private() noexcept { ::umask(077); }

}  // namespace tessarin::platform
