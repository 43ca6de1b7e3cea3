/*
 * Passes the recovery key commands on to the vault and puts their results into JSON. Keys go out
 * as plain JSON strings, which the dispatcher zeroes once the answer text is made.
 */
#include "lib/commands.hpp"
#include "vault/keys/recovery.hpp"
#include "vault/store/env.hpp"

namespace tessarin::lib {

void register_recovery_commands(Registry& registry) {
  registry.add("recovery_open", [](vault::VaultState& state, const ArgObject& args) -> Json {
    vault::recovery_open(vault::system_env(), state, args.string("recoveryKey"));
    return nullptr;
  });
  registry.add("recovery_reveal", [](vault::VaultState& state, const ArgObject&) -> Json {
    const vault::SecretString shown = vault::recovery_reveal(state);
    return std::string(shown.view());
  });
  registry.add("recovery_confirm_saved", [](vault::VaultState& state, const ArgObject&) -> Json {
    vault::recovery_confirm_saved(vault::system_env(), state);
    return nullptr;
  });
  registry.add("recovery_renew", [](vault::VaultState& state, const ArgObject&) -> Json {
    const vault::RenewalResult renewed = vault::recovery_renew(vault::system_env(), state);
    Json out = Json::object();
    out["recoveryKey"] = std::string(renewed.recovery_key.view());
    // Sent beside the key as a result rather than an error, so the page receives the new key even
    // when this is false.
    out["backupSaved"] = renewed.backup_saved;
    return out;
  });
}

}  // namespace tessarin::lib
