/*
 * Opens an existing vault: lock, repair of interrupted work, key file, device unwrapping of the
 * master key, then the database. The order matters, since repair may rename the pending key file
 * that loading needs and must run under the lock.
 */
#include <optional>

#include "platform/atomic_file.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"


namespace tessarin::vault {
namespace fs = std::filesystem;

KeysFile load_keys_for_opening(const fs::path& dir) {
  std::optional<KeysFile> keys = load_keys_file(dir / kKeysFile);
  if (!keys) throw VaultError(path_exists(dir / kDbFile) ? ErrorCode::keys_missing : ErrorCode::not_initialized);
  return std::move(*keys);
}

Database open_with_keys(const Env& env, const fs::path& dir, KeysFile& keys, const Key& amk) {
  const Key dbk = unwrap_dbk(keys, amk);
  const fs::path db_path = dir / kDbFile;
  Database db;
  try {
    db = open_database(db_path, dbk.span(), false);
  } catch (const VaultError& e) {
    // Only a wrong key justifies trying the previous one; other failures pass through unchanged.
    if (e.code() != ErrorCode::db_key_wrong) throw;
    // An interrupted renewal leaves the database under the previous key.
    std::optional<Key> previous = unwrap_prev_dbk(keys, amk);
    if (!previous) throw;
    db = open_database(db_path, previous->span(), false);
    rekey_database(db, dbk.span());
  }
  // Reached only once the database opens under the current key, so the previous one is no longer
  // needed. `keys` changes after the save succeeds, keeping memory in step with disk.
  if (keys.dbk_prev_wrapped) {
    KeysFile without = keys;
    without.dbk_prev_wrapped.reset();
    save_keys_file(without, dir / kKeysFile, env.files);
    keys = std::move(without);
  }
  return db;
}

void install_open_vault(const Env& env, VaultState& state, KeysFile keys, Database db, Key amk) {
  // Closes any earlier connection before the new vault takes its place; the backup then runs on
  // the installed state.
  state.open.reset();
  state.open.emplace(OpenVault{std::move(keys), std::move(db), std::move(amk)});
  daily_automatic_backup(env, state);
}

void vault_open(const Env& env, VaultState& state) {
  if (state.open) return;
  acquire_lock_file(env.files, state);
  repair_pending_keys(env, state.dir);
  KeysFile keys = load_keys_for_opening(state.dir);
  Key amk = device_unwrap(env, keys);
  Database db = open_with_keys(env, state.dir, keys, amk);
  install_open_vault(env, state, std::move(keys), std::move(db), std::move(amk));
}

}  // namespace tessarin::vault
