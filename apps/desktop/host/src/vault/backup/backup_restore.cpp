#include "vault/backup/backup_restore.hpp"


#include <string>
#include <vector>

#include "platform/atomic_file.hpp"
#include "vault/backup/backup.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/backup/quarantine.hpp"
#include "vault/backup/restore_marker.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery.hpp"
#include "vault/keys/recovery_key.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/status.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {
namespace fs = std::filesystem;
namespace {

// Moves the unreadable vault files into a new "bozuk-<stamp>" folder, never deleting them.
// The restore note goes first, so an interruption from here on is settled by the next opening.
void quarantine(const Env& env, const fs::path& dir) {
  const std::string base = std::string(kQuarantinePrefix) + platform::utc_stamp(env.clock.now());
  std::string name = base;
  for (int n = 2; platform::path_exists(dir / name); ++n) name = base + "-" + std::to_string(n);
  const fs::path folder = dir / name;
  env.files.before(platform::FileOp::make_dir, folder);
  if (!platform::make_new_private_dir(folder)) throw VaultError(ErrorCode::io);
  env.files.after(platform::FileOp::make_dir, folder);

  RestoreMarker marker{name, {}};
  for (const char* file : {kDbFile, kKeysFile, kPendingKeysFile})
    if (platform::path_exists(dir / file)) marker.moving.emplace_back(file);
  write_restore_marker(env.files, dir, marker);
  try {
    env.files.write_atomic(folder / kQuarantineNotice, std::string(kQuarantineNoticeText));
  } catch (const VaultError&) {
    // The notice is a courtesy; the files are kept either way.
  }
  for (const std::string& file : marker.moving) env.files.rename(dir / file, folder / file);
}

void restore_into_new_vault(const Env& env, VaultState& state, const ParsedBackup& backup,
                            std::optional<std::string_view> rk_text, bool with_quarantine) {
  if (!rk_text) throw VaultError(ErrorCode::backup_needs_recovery_key);
  const Key amk = open_backup_with_recovery_key(backup, *rk_text);
  const std::vector<StoredRecord> records =
      extract_backup_records(env, backup, amk, state.dir / kTmpDir, ErrorCode::backup_corrupt);
  const SecretString rk = normalize_recovery_key(*rk_text);
  RecoveryWrap wrap = build_recovery_wrap(env, amk, rk.view(), backup.header.rk_salt, backup.header.kdf);
  if (with_quarantine) quarantine(env, state.dir);
  create_vault_files(env, state.dir, amk, std::move(wrap), records);
  // The new vault is in place; a note left behind would be dropped by the next opening.
  if (with_quarantine) env.files.remove_quietly(state.dir / kRestoreMarker);
  vault_open(env, state);
}

void restore_into_open_vault(const Env& env, VaultState& state, const ParsedBackup& backup,
                             std::optional<std::string_view> rk_text) {
  const fs::path tmp = state.dir / kTmpDir;
  std::vector<StoredRecord> records;
  if (rk_text) {
    const Key amk = open_backup_with_recovery_key(backup, *rk_text);
    records = extract_backup_records(env, backup, amk, tmp, ErrorCode::backup_corrupt);
  } else {
    records = extract_backup_records(env, backup, state.open->amk, tmp, ErrorCode::backup_needs_recovery_key);
  }
  take_automatic_backup(env, state, kBeforeRestorePrefix);
  env.files.before(platform::FileOp::external, state.dir / kDbFile);
  replace_all_records(state.open->db, records, env.clock);
  env.files.after(platform::FileOp::external, state.dir / kDbFile);
}

bool no_vault_files(const VaultState& state) {
  try {
    return vault_status_check(state) == Status::fresh;
  } catch (const VaultError&) {
    return false;  // keys_missing: a database is there
  }
}

}  // namespace

void restore_backup(const Env& env, VaultState& state, const fs::path& path, std::optional<std::string_view> rk_text) {
  const ParsedBackup backup = read_backup_file(path);
  if (!state.open) {
    // Decided under the lock, so another copy of the program cannot make a vault in between
    // that the new one would then replace.
    acquire_lock_file(env.files, state);
    repair_pending_keys(env, state.dir);
    if (no_vault_files(state)) {
      restore_into_new_vault(env, state, backup, rk_text, false);
      return;
    }
    try {
      vault_open(env, state);
    } catch (const VaultError& e) {
      if (e.code() == ErrorCode::db_too_new || e.code() == ErrorCode::in_use) throw;
      bool opened = false;
      if (rk_text) {
        try {
          recovery_open(env, state, *rk_text);
          opened = true;
        } catch (const VaultError&) {
        }
      }
      if (!opened) {
        restore_into_new_vault(env, state, backup, rk_text, true);
        return;
      }
    }
  }
  restore_into_open_vault(env, state, backup, rk_text);
}

}  // namespace tessarin::vault
