#pragma once
// Automatic backups in the vault's yedekler folder: named by kind and UTC stamp, pruned per kind.
#include <filesystem>
#include <string_view>

#include "vault/store/env.hpp"
#include "vault/store/state.hpp"

namespace tessarin::vault {

inline constexpr const char* kBackupDir = "yedekler";
inline constexpr const char* kTmpDir = "tmp";
inline constexpr std::string_view kDailyPrefix = "otomatik-";
inline constexpr std::string_view kBeforeRestorePrefix = "geri-yukleme-oncesi-";
inline constexpr std::string_view kAfterRenewalPrefix = "rk-yenileme-sonrasi-";

// prefix + stamp + ".tsb", or with "-2", "-3", … when taken; then prunes that kind.
// locked when the vault is closed. Returns the file written.
std::filesystem::path take_automatic_backup(const Env& env, VaultState& state, std::string_view prefix);

// The first call of a UTC day takes an "otomatik-" backup; never fails (a warning is logged).
void daily_automatic_backup(const Env& env, VaultState& state) noexcept;

}  // namespace tessarin::vault
