#include "vault/store/state.hpp"

#include "base/error.hpp"

namespace tessarin::vault {

OpenVault& require_open(VaultState& state) {
  if (!state.open) throw VaultError(ErrorCode::locked);
  return *state.open;
}

void close_vault(VaultState& state) noexcept {
  state.open.reset();  // the vault must go before the lock that protects it
  state.lock.reset();
}

}  // namespace tessarin::vault
