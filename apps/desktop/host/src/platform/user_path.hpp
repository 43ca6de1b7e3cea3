#pragma once
// The rule every user-chosen file path passes (backup export and restore, template save).
#include <filesystem>
#include <string_view>

namespace tessarin::platform {

// An absolute local path with an exact (case-sensitive) extension, an existing parent folder,
// and nothing inside the vault directory except reading from its yedekler folder. POSIX: one
// leading "/", nothing under /dev, /proc, /sys or /run. Windows: a drive letter, ":" and "\",
// no share or device namespace (\\server, \\.\, \\?\), no reserved device name, and a parent
// that still resolves to a drive letter. Returns the path to use (parent resolved; in read mode
// the file resolved). path_not_allowed, or io when the parent folder or the source file cannot
// be resolved.
std::filesystem::path check_user_path(std::string_view text, const std::filesystem::path& vault_dir,
                                      bool write_mode, std::string_view extension);

}  // namespace tessarin::platform
