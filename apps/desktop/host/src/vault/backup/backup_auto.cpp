/*
 * Takes dated backups of the open vault into its backup folder and keeps the number of each kind
 * bounded. A backup first clears leftovers, then picks an unused name, exports, and only then
 * prunes, so a failed export deletes no finished backup. The kind is carried by the file name
 * prefix alone, which is what pruning and the once-a-day check match on. Pruning may open older
 * backups with the current master key, so it needs the vault open.
 */
#include "vault/backup/backup_auto.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.hpp"
#include "platform/atomic_file.hpp"
#include "vault/backup/backup.hpp"

namespace tessarin::vault {
namespace fs = std::filesystem;
namespace {

std::size_t retained(std::string_view prefix) { return prefix == kAfterRenewalPrefix ? 3 : 14; }

// A taken name gets a counter starting at 2: with base.tsb and base-2.tsb present, the result is
// base-3.tsb. The name is only tested, not reserved.
fs::path free_name(const fs::path& dir, std::string_view prefix, const std::string& stamp) {
  const std::string base = std::string(prefix) + stamp;
  fs::path candidate = dir / (base + ".tsb");
  for (int n = 2; platform::path_exists(candidate); ++n) candidate = dir / (base + "-" + std::to_string(n) + ".tsb");
  return candidate;
}

// Whether a backup holds any record. One this vault's master key cannot read counts as holding
// some: nothing speaks for deleting it.
bool holds_records(const Env& env, const fs::path& file, const OpenVault& vault, const fs::path& tmp_dir) {
  try {
    return !extract_backup_records(env, read_backup_file(file), vault.amk, tmp_dir, ErrorCode::backup_corrupt).empty();
  } catch (const VaultError&) {
    return true;
  }
}

bool vault_holds_records(OpenVault& vault) { return vault.db.prepare("SELECT 1 FROM records LIMIT 1").step(); }

// Expects state.open to be set and taken to be the backup just written. With 16 daily files and 14
// to keep, first_kept is 2, so indexes 0 and 1 are up for deletion.
void prune(const Env& env, VaultState& state, const fs::path& dir, std::string_view prefix, const fs::path& taken) {
  struct Entry {
    fs::file_time_type time;
    fs::path path;
  };
  std::vector<Entry> kind;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) throw VaultError(ErrorCode::io);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) throw VaultError(ErrorCode::io);
    const fs::path& p = it->path();
    if (p.extension() != ".tsb" || !p.filename().string().starts_with(prefix)) continue;
    std::error_code time_ec;
    const auto t = fs::last_write_time(p, time_ec);
    // A file whose time cannot be read sorts as the oldest.
    kind.push_back({time_ec ? fs::file_time_type::min() : t, p});
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops before its own
  // check runs. Without this one, a partial listing would be pruned as if complete.
  if (ec) throw VaultError(ErrorCode::io);
  const std::size_t keep = retained(prefix);
  if (kind.size() <= keep) return;
  std::sort(kind.begin(), kind.end(),
            [](const Entry& a, const Entry& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
  const std::size_t first_kept = kind.size() - keep;

  // Backups of an emptied vault must not push out the last one that still has the user's
  // records: while every kept one is empty, the newest older one with records stays too.
  std::size_t spared = kind.size();
  OpenVault& vault = *state.open;
  if (!vault_holds_records(vault)) {
    const fs::path tmp = state.dir / kTmpDir;
    bool kept_has_records = false;
    // Runs newest to oldest and stops at the first hit, since each check decrypts a whole backup.
    // The one just taken is skipped because it copies a vault now known to be empty.
    for (std::size_t i = kind.size(); i-- > first_kept && !kept_has_records;)
      kept_has_records = kind[i].path != taken && holds_records(env, kind[i].path, vault, tmp);
    for (std::size_t i = first_kept; !kept_has_records && i-- > 0;)
      if (holds_records(env, kind[i].path, vault, tmp)) {
        spared = i;
        break;
      }
  }
  // spared equal to kind.size() matches no index, so nothing is exempt. If index 1 of the 16 was
  // spared, only index 0 goes and 15 files remain.
  for (std::size_t i = 0; i < first_kept; ++i)
    if (i != spared) env.files.remove_quietly(kind[i].path);
}

// Temporary files of interrupted backups: hidden names of our own kinds, and the scratch
// copies in tmp. Only this module writes either.
void sweep_leftovers(const Env& env, const fs::path& vault_dir) {
  std::error_code ec;
  for (fs::directory_iterator it(vault_dir / kBackupDir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with('.') || !name.ends_with(".tmp")) continue;
    // The leading dot is dropped before comparing, so a hidden .tmp file of another origin stays.
    for (std::string_view prefix : {kDailyPrefix, kBeforeRestorePrefix, kAfterRenewalPrefix})
      if (std::string_view(name).substr(1).starts_with(prefix)) env.files.remove_quietly(it->path());
  }
  sweep_scratch(env.files, vault_dir / kTmpDir);
}

bool any_entry_starts_with(const fs::path& dir, const std::string& prefix) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->path().filename().string().starts_with(prefix)) return true;
  return false;  // an unlistable folder: go on and try the backup
}

}  // namespace

fs::path take_automatic_backup(const Env& env, VaultState& state, std::string_view prefix) {
  const fs::path dir = state.dir / kBackupDir;
  env.files.make_dirs(dir);
  sweep_leftovers(env, state.dir);
  const fs::path target = free_name(dir, prefix, platform::utc_stamp(env.clock.now()));
  OpenVault& vault = require_open(state);
  export_backup(env, vault.db, vault.amk, vault.keys, state.dir / kTmpDir, target);
  prune(env, state, dir, prefix, target);
  return target;
}

// Being noexcept, it must catch everything, or an escaping exception would end the program.
void daily_automatic_backup(const Env& env, VaultState& state) noexcept {
  try {
    // Runs before the early return, so leftovers go even on a day that already has its backup.
    sweep_leftovers(env, state.dir);
    // The stamp's first eight characters are the day, so a backup from any time that day matches,
    // numbered ones included.
    const std::string day = std::string(kDailyPrefix) + platform::utc_stamp(env.clock.now()).substr(0, 8);
    if (any_entry_starts_with(state.dir / kBackupDir, day)) return;
    take_automatic_backup(env, state, kDailyPrefix);
  } catch (const VaultError& e) {
    log::warn(log::kVaultStore, std::string("otomatik yedek alinamadi: ") + std::string(code_name(e.code())));
  } catch (...) {
    log::warn(log::kVaultStore, "otomatik yedek alinamadi: io");
  }
}

}  // namespace tessarin::vault
