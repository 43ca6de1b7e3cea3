/*
 * Judges the vault's state from which files exist, without opening them. The key file alone means
 * ready, even with no database beside it.
 */
#include "vault/status.hpp"

#include "vault/error.hpp"

namespace tessarin::vault {

std::string_view status_name(Status status) noexcept { return status == Status::fresh ? "new" : "ready"; }

bool path_exists(const std::filesystem::path& path) noexcept {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  // A path that cannot be examined counts as absent.
  return !error && std::filesystem::exists(status);
}

Status vault_status_check(const VaultState& state) {
  if (path_exists(state.dir / kKeysFile)) return Status::ready;
  if (!path_exists(state.dir / kDbFile)) return Status::fresh;
  // An interrupted creation: the next opening finishes it.
  if (path_exists(state.dir / kPendingKeysFile)) return Status::ready;
  // Reporting fresh here would pass off an existing database as a new vault.
  throw VaultError(ErrorCode::keys_missing);
}

}  // namespace tessarin::vault
