#include "vault/state.hpp"

namespace tessarin::vault {

void close_vault(VaultState& state) noexcept {
  state.open.reset();  // the vault must go before the lock that protects it
  state.lock.reset();
}

}  // namespace tessarin::vault
