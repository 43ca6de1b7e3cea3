#pragma once
// Per-user folders of the platform.
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessarin::platform {

// The per-user roaming data folder joined with `identifier` (Windows: the RoamingAppData known
// folder; Linux: $XDG_DATA_HOME, else ~/.local/share); nothing when it cannot be resolved.
// Creates nothing.
std::optional<std::filesystem::path> data_dir(std::string_view identifier);

// Where the web view keeps its local storage and caches, joined with `identifier` (Windows: the
// LocalAppData known folder; Linux: $XDG_STATE_HOME, else ~/.local/state). Creates nothing.
std::optional<std::filesystem::path> state_dir(std::string_view identifier);

// The user's documents folder (Windows: the Documents known folder; Linux: XDG_DOCUMENTS_DIR
// from ~/.config/user-dirs.dirs, else ~/Documents).
std::optional<std::filesystem::path> documents_dir();

}  // namespace tessarin::platform
