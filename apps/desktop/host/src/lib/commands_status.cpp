/*
 * Answers the vault's state as a text and closes the vault; both handlers take the state as it is,
 * without require_open.
 */
#include "lib/commands.hpp"
#include "vault/store/status.hpp"

namespace tessarin::lib {

void register_status_commands(Registry& registry) {
  registry.add("vault_status", [](vault::VaultState& state, const ArgObject&) -> Json {
    return std::string(vault::status_name(vault::vault_status_check(state)));
  });
  registry.add("vault_lock", [](vault::VaultState& state, const ArgObject&) -> Json {
    vault::close_vault(state);
    return nullptr;
  });
}

}  // namespace tessarin::lib
