#include <string>
#include <string_view>

#include "platform/atomic_file.hpp"
#include "vault/backup/restore_marker.hpp"
#include "vault/keys/crypto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace fs = std::filesystem;

namespace {

// ".<base>.<12 hex>.tmp", optionally followed by a database journal suffix.
bool is_leftover_of(std::string_view name, std::string_view base) {
  for (std::string_view suffix : {"-journal", "-wal", "-shm"})
    if (name.ends_with(suffix)) {
      name.remove_suffix(suffix.size());
      break;
    }
  const std::size_t want = 1 + base.size() + 1 + 12 + 4;
  if (name.size() != want || name[0] != '.' || name.substr(1, base.size()) != base ||
      name[1 + base.size()] != '.' || !name.ends_with(".tmp"))
    return false;
  for (char c : name.substr(base.size() + 2, 12))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

void remove_leftovers(const Env& env, const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    for (std::string_view base : {kDbFile, kKeysFile, kPendingKeysFile, kRestoreMarker})
      if (is_leftover_of(name, base)) {
        env.files.remove_quietly(entry.path());
        break;
      }
  }
}

}  // namespace

void repair_pending_keys(const Env& env, const fs::path& dir) {
  // Only a process holding the lock file writes here, and that is us: any temporary file
  // of the vault's own files is what an interrupted earlier run left behind.
  remove_leftovers(env, dir);
  settle_interrupted_restore(env.files, dir);

  const fs::path pending = dir / kPendingKeysFile;
  if (!path_exists(pending) || path_exists(dir / kKeysFile)) return;
  if (!path_exists(dir / kDbFile)) {
    env.files.remove(pending);
    return;
  }
  env.files.rename(pending, dir / kKeysFile);
  env.files.sync_dir(dir);
}

void create_vault_files(const Env& env, const fs::path& dir, const Key& amk, RecoveryWrap recovery,
                        const std::vector<StoredRecord>& records) {
  env.files.make_dirs(dir);
  const Key dbk = random_key(env.random);
  const KeysFile keys = build_keys_file(env, amk, dbk, std::move(recovery));
  const fs::path temp_db = env.files.temp_sibling(dir / kDbFile);
  const fs::path db_path = dir / kDbFile;
  const fs::path pending = dir / kPendingKeysFile;

  try {
    env.files.before(platform::FileOp::external, temp_db);
    {
      Database db = open_database(temp_db, dbk.span(), true);
      if (!records.empty()) replace_all_records(db, records, env.clock);
    }
    env.files.after(platform::FileOp::external, temp_db);
    save_keys_file(keys, pending, env.files);
    // From here the pending key file belongs to the database: a later opening moves it.
    env.files.rename(temp_db, db_path);
    env.files.rename(pending, dir / kKeysFile);
    env.files.sync_dir(dir);
  } catch (...) {
    env.files.remove_quietly(temp_db);
    if (!path_exists(db_path)) env.files.remove_quietly(pending);
    throw;
  }
}

void vault_create(const Env& env, VaultState& state) {
  if (vault_status_check(state) == Status::ready) throw VaultError(ErrorCode::already_exists);
  const bool held = state.lock_held();
  acquire_lock_file(env.files, state);
  repair_pending_keys(env, state.dir);
  // Another copy of the program may have made a vault between the first look and the lock.
  try {
    if (vault_status_check(state) == Status::ready) throw VaultError(ErrorCode::already_exists);
  } catch (const VaultError&) {
    if (!held) state.lock.reset();
    throw;
  }
  const Key amk = random_key(env.random);
  NewRecoveryWrap fresh = new_recovery_wrap(env, amk);
  create_vault_files(env, state.dir, amk, std::move(fresh.wrap), {});
}

}  // namespace tessarin::vault
