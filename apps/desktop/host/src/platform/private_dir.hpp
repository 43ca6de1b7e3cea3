#pragma once
// A folder only its user may enter, such as the web view's local storage and caches.
#include <filesystem>

namespace tessarin::platform {

// Makes dir and its missing parents 0700, and tightens what dir already holds: folders to
// 0700, files to the user's bits only. Links are not followed. False when dir cannot be made
// or is not a folder.
bool make_private_tree(const std::filesystem::path& dir);

}  // namespace tessarin::platform
