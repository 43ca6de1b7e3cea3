/*
 * Creates or opens the vault in the shared state and answers null; a failure reaches the page as
 * the exception's error object.
 */
#include "lib/commands.hpp"
#include "vault/store/env.hpp"
#include "vault/store/store.hpp"

namespace tessarin::lib {

void register_vault_commands(Registry& registry) {
  registry.add("vault_create", [](vault::VaultState& state, const ArgObject&) -> Json {
    vault::vault_create(vault::system_env(), state);
    return nullptr;
  });
  registry.add("vault_open", [](vault::VaultState& state, const ArgObject&) -> Json {
    vault::vault_open(vault::system_env(), state);
    return nullptr;
  });
}

}  // namespace tessarin::lib
