/*
 * Runs the recovery-key commands on a VaultState, keeping three things in step: the key file, the
 * database's key and the keys held in memory. recovery_open installs a vault, and the other
 * commands need one already open. Key-file changes are saved before the copy in memory is
 * replaced.
 */
#include "vault/keys/recovery.hpp"

#include <string>

#include "base/log.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/keys/key_set.hpp"
#include "vault/keys/recovery_key.hpp"
#include "vault/store/lock.hpp"
#include "vault/store/store.hpp"

namespace tessarin::vault {

void recovery_open(const Env& env, VaultState& state, std::string_view rk_text) {
  // Any open vault is dropped first and the new one is installed last, so a failure in between,
  // such as a wrong recovery key, leaves no vault open.
  state.open.reset();
  acquire_lock_file(env.files, state);
  repair_pending_keys(env, state.dir);
  KeysFile keys = load_keys_for_opening(state.dir);
  Key amk = unlock_with_recovery_key(keys, rk_text);
  Database db = open_with_keys(env, state.dir, keys, amk);
  // The new device wrap is made and saved after the database has opened with these keys, so a
  // failed opening leaves the existing wrap in place.
  keys = device_wrap(env, std::move(keys), amk);
  save_keys_file(keys, state.dir / kKeysFile, env.files);
  install_open_vault(env, state, std::move(keys), std::move(db), std::move(amk));
}

SecretString recovery_reveal(VaultState& state) {
  const OpenVault& vault = require_open(state);
  const SecretString rk = reveal_recovery_key(vault.keys, vault.amk);
  return format_recovery_key(rk.view());
}

void recovery_confirm_saved(const Env& env, VaultState& state) {
  OpenVault& vault = require_open(state);
  // Works on a copy: if the save throws, vault.keys still has the recovery text and it can be
  // revealed again.
  KeysFile confirmed = vault.keys;
  confirmed.recovery.rk_text_wrapped.reset();
  save_keys_file(confirmed, state.dir / kKeysFile, env.files);
  vault.keys = std::move(confirmed);
}

RenewalResult recovery_renew(const Env& env, VaultState& state) {
  OpenVault& vault = require_open(state);
  const Key old_dbk = unwrap_dbk(vault.keys, vault.amk);
  RenewedKeySet renewed = renew_key_set(env, old_dbk);

  // From here the key file on disk holds the new set with the old DBK beside it, so an
  // interruption at any point is finished by the next opening.
  save_keys_file(renewed.keys, state.dir / kKeysFile, env.files);
  try {
    env.files.before(platform::FileOp::external, state.dir / kDbFile);
    rekey_database(vault.db, renewed.dbk.span());
    env.files.after(platform::FileOp::external, state.dir / kDbFile);
  } catch (...) {
    // Memory still holds the old AMK and wraps while the file has the new set, so the vault cannot
    // stay open. The vault reference is dangling after this call.
    close_vault(state);
    throw;
  }

  KeysFile settled = renewed.keys;
  settled.dbk_prev_wrapped.reset();
  // A failed save is not fatal: the file from the first save already holds the new wraps, with the
  // old DBK merely left beside them.
  try {
    save_keys_file(settled, state.dir / kKeysFile, env.files);
  } catch (const VaultError&) {
    log::warn(log::kVaultStore, "onceki veritabani anahtari sarmali silinemedi; sonraki acilista silinecek");
  }
  vault.amk = std::move(renewed.amk);
  vault.keys = std::move(settled);

  // Filled in before the backup is tried, so a VaultError there leaves backup_saved false but
  // still hands the new recovery key to the caller.
  RenewalResult result{format_recovery_key(renewed.recovery_key.view()), false};
  try {
    take_automatic_backup(env, state, kAfterRenewalPrefix);
    result.backup_saved = true;
  } catch (const VaultError& e) {
    log::warn(log::kVaultStore, std::string("yenileme sonrasi yedek alinamadi: ") + std::string(code_name(e.code())));
  }
  return result;
}

}  // namespace tessarin::vault
