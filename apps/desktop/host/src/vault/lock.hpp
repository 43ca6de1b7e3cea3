#pragma once
// Keeps a second copy of the program off the vault.
#include "vault/state.hpp"

namespace tessarin::vault {

// Creates the vault directory if needed and takes the exclusive lock on tessarin.lock; a no-op
// when the lock is already held. Throws VaultError(in_use) when another holder has it,
// VaultError(io) when the directory or the file cannot be created or opened.
void acquire_lock_file(VaultState& state);

}  // namespace tessarin::vault
