#pragma once
// Whether a vault exists in the directory, judged by its files alone.
#include <filesystem>
#include <string_view>

#include "vault/store/state.hpp"

namespace tessarin::vault {

enum class Status { fresh, ready };

// "new" or "ready", the wire form of a status.
std::string_view status_name(Status status) noexcept;

// A path exists when the file system returns its metadata; any failure counts as absent.
bool path_exists(const std::filesystem::path& path) noexcept;

// Takes no lock file and creates nothing. Throws VaultError(keys_missing) when the database
// is there without any key file.
Status vault_status_check(const VaultState& state);

}  // namespace tessarin::vault
