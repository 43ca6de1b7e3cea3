#pragma once
// Creating and opening the vault: the crash-safe order of new files, the repair of an
// interrupted creation, the previous-key fall-back of an interrupted renewal, and putting
// the open vault into VaultState. Every operation runs under the VaultState mutex and
// throws VaultError.
#include <filesystem>
#include <vector>

#include "base/secret.hpp"
#include "vault/keys/keys_file.hpp"
#include "vault/store/db.hpp"
#include "vault/store/env.hpp"
#include "vault/store/records.hpp"
#include "vault/store/state.hpp"

namespace tessarin::vault {

// keys.json.pending becomes keys.json when the database is there, and is dropped when it is
// not; a pending file beside keys.json is left alone. Also clears leftovers of atomic writes
// of the vault's own files, which only an interrupted process leaves. io on failure.
void repair_pending_keys(const Env& env, const std::filesystem::path& dir);

// New DBK, key file from the AMK and the recovery wrap, database written under a temporary
// name (with the records, if any), then keys.json.pending, tessarin.db, keys.json in that
// order. On failure nothing half-made stays behind.
void create_vault_files(const Env& env, const std::filesystem::path& dir, const Key& amk, RecoveryWrap recovery,
                        const std::vector<StoredRecord>& records);

// keys.json as loaded for an opening: absent is keys_missing beside a database and
// not_initialized otherwise.
KeysFile load_keys_for_opening(const std::filesystem::path& dir);

// Opens tessarin.db with the key file's DBK, falling back to the previous DBK (and re-keying)
// after an interrupted renewal; a leftover previous-key entry is dropped from `keys` and
// keys.json rewritten.
Database open_with_keys(const Env& env, const std::filesystem::path& dir, KeysFile& keys, const Key& amk);

// Replaces any open vault (its keys zeroed) and takes the day's automatic backup.
void install_open_vault(const Env& env, VaultState& state, KeysFile keys, Database db, Key amk);

// The commands: vault_create leaves the vault held but closed; vault_open opens it.
void vault_create(const Env& env, VaultState& state);
void vault_open(const Env& env, VaultState& state);

}  // namespace tessarin::vault
