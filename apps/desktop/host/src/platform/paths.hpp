#pragma once
// Per-user folders of the platform.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessarin::platform {

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share) joined with `identifier`;
// nothing when neither variable gives an absolute path. Creates nothing.
std::optional<std::filesystem::path> data_dir(std::string_view identifier);

// Where the web view keeps its local storage and caches ($XDG_STATE_HOME, else
// ~/.local/state) joined with `identifier`. Creates nothing.
std::optional<std::filesystem::path> state_dir(std::string_view identifier);

// The user's documents folder: XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs, else ~/Documents.
std::optional<std::filesystem::path> documents_dir();

}  // namespace tessarin::platform
