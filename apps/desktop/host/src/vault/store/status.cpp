#include "vault/store/status.hpp"

#include "base/error.hpp"
#include "vault/backup/restore_marker.hpp"

namespace tessarin::vault {

std::string_view status_name(Status status) noexcept { return status == Status::fresh ? "new" : "ready"; }

bool path_exists(const std::filesystem::path& path) noexcept {
  std::error_code error;
  auto status = std::filesystem::status(path, error);
  return !error && std::filesystem::exists(status);
}

Status vault_status_check(const VaultState& state) {
  // During an unfinished restore the files moved aside are still the vault's.
  const auto marker = read_restore_marker(state.dir);
  auto exists = [&](const char* name) {
    return path_exists(state.dir / name) || (marker && path_exists(state.dir / marker->folder / name));
  };
  if (exists(kKeysFile)) return Status::ready;
  if (!exists(kDbFile)) return Status::fresh;
  // An interrupted creation: the next opening finishes it.
  if (exists(kPendingKeysFile)) return Status::ready;
  throw VaultError(ErrorCode::keys_missing);
}

}  // namespace tessarin::vault
