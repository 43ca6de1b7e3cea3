#pragma once
// A folder only its user may enter, such as the web view's local storage and caches.
#include <filesystem>

namespace tessarin::platform {

// Makes dir and its missing parents 0700, and tightens what dir already holds: folders to
// 0700, files to the user's bits only. Links are not followed. False when dir cannot be made
// or is not a folder. Windows: the folder is made; a folder in the user's profile is already
// the user's alone.
bool make_private_tree(const std::filesystem::path& dir);

// From now on what this process and the processes it starts create is the user's alone
// (POSIX: the file mode mask 077; nothing to do on Windows).
void keep_new_files_private() noexcept;

}  // namespace tessarin::platform
