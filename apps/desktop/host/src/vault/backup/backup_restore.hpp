#pragma once
// Bringing a backup back: into the open vault (records replaced after a safety backup), or
// as a new vault built with the recovery key, the unreadable files first moved aside.
#include <filesystem>
#include <optional>
#include <string_view>

#include "vault/store/env.hpp"
#include "vault/store/state.hpp"

namespace tessarin::vault {

// Afterwards the vault is open and holds the backup's records.
void restore_backup(const Env& env, VaultState& state, const std::filesystem::path& path,
                    std::optional<std::string_view> rk_text);

}  // namespace tessarin::vault
