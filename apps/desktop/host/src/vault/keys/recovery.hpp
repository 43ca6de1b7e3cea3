#pragma once
// The recovery-key commands: opening with it, showing it until saved, and renewing the whole
// key set with a crash-safe hand-over through dbk_prev_wrapped.
#include <string_view>

#include "base/secret.hpp"
#include "vault/store/env.hpp"
#include "vault/store/state.hpp"

namespace tessarin::vault {

// Opens (closing an open vault first) and re-protects the master key for this device.
void recovery_open(const Env& env, VaultState& state, std::string_view rk_text);
// Display form; recovery_key_hidden once confirmed.
SecretString recovery_reveal(VaultState& state);
void recovery_confirm_saved(const Env& env, VaultState& state);

struct RenewalResult {
  SecretString recovery_key;  // display form
  bool backup_saved = false;
};
RenewalResult recovery_renew(const Env& env, VaultState& state);

}  // namespace tessarin::vault
