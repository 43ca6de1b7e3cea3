#pragma once
// Keeps a second copy of the program off the vault.
#include "vault/store/state.hpp"

namespace tessarin::platform {
class Files;
}

namespace tessarin::vault {

// Creates the vault directory if needed and takes the exclusive lock on tessarin.lock; a no-op
// when the lock is already held. Throws VaultError(in_use) when another holder has it,
// VaultError(io) when the directory or the file cannot be created or opened.
void acquire_lock_file(VaultState& state);
// The same through the given file operations (the directory is made private to the user).
void acquire_lock_file(const platform::Files& files, VaultState& state);

}  // namespace tessarin::vault
