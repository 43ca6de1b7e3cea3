#pragma once
// The host's one managed state: the vault directory, the lock on tessarin.lock while held,
// and the open vault. Guarded by the command surface's mutex; every operation on it assumes
// the caller holds that mutex.
#include <filesystem>
#include <optional>

#include "platform/lock_file.hpp"
#include "vault/store/open_vault.hpp"

namespace tessarin::vault {

inline constexpr const char* kDbFile = "tessarin.db";
inline constexpr const char* kKeysFile = "keys.json";
inline constexpr const char* kPendingKeysFile = "keys.json.pending";
inline constexpr const char* kLockFile = "tessarin.lock";

struct VaultState {
  explicit VaultState(std::filesystem::path directory) : dir(std::move(directory)) {}

  std::filesystem::path dir;
  std::optional<platform::LockFile> lock;  // present exactly while the lock is held
  std::optional<OpenVault> open;            // an open vault implies a held lock

  bool lock_held() const noexcept { return lock.has_value(); }
};

// The open vault, or VaultError(locked): the one check of every operation that needs it.
OpenVault& require_open(VaultState& state);

// Closes the vault (zeroing its keys) and releases the lock file. Always succeeds.
void close_vault(VaultState& state) noexcept;

}  // namespace tessarin::vault
