/*
 * Makes the folder through system_files(), turning any exception into false; the mask call does
 * nothing here.
 */
#include "platform/private_dir.hpp"

#include "platform/atomic_file.hpp"

namespace tessarin::platform {

bool make_private_tree(const std::filesystem::path& dir) {
  try {
    system_files().make_dirs(dir);
    return true;
  } catch (...) {
    return false;
  }
}

void keep_new_files_private() noexcept {}

}  // namespace tessarin::platform
