#include "vault/backup/restore_marker.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/error.hpp"
#include "base/log.hpp"
#include "platform/atomic_file.hpp"
#include "platform/read_file.hpp"
#include "vault/backup/quarantine.hpp"
#include "vault/keys/json_strict.hpp"
#include "vault/store/state.hpp"

namespace tessarin::vault {
namespace fs = std::filesystem;
namespace {

constexpr std::uint64_t kMaxMarker = 4096;
constexpr const char* kVaultFiles[] = {kDbFile, kKeysFile, kPendingKeysFile};

bool is_vault_file(const std::string& name) {
  return std::any_of(std::begin(kVaultFiles), std::end(kVaultFiles), [&](const char* f) { return name == f; });
}

bool plain_folder_name(const std::string& name) {
  return name.starts_with(kQuarantinePrefix) && name.find('/') == std::string::npos;
}

// Present in any form: a file, a folder, a link.
bool entry_exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

bool only_notice(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  if (ec || it == end || it->path().filename() != kQuarantineNotice) return false;
  return ++it == end;
}

// A real restore left its quarantine folder, and every file it was moving is either still in
// the vault directory or in that folder.
bool describes_interrupted_restore(const fs::path& dir, const RestoreMarker& marker) {
  const fs::path folder = dir / marker.folder;
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec))) return false;
  return std::all_of(marker.moving.begin(), marker.moving.end(), [&](const std::string& name) {
    return platform::path_exists(dir / name) || platform::path_exists(folder / name);
  });
}

// A note that is unreadable, malformed or describes no restore is kept, under a free name
// beside it, for whoever looks into the folder; the vault files are left as they are.
void set_aside(const platform::Files& files, const fs::path& dir) {
  const std::string base = std::string(kRestoreMarker) + kSetAsideSuffix;
  for (int n = 1; n <= 100; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    if (entry_exists(dir / name)) continue;
    files.rename(dir / kRestoreMarker, dir / name);
    files.sync_dir(dir);
    log::warn(log::kVaultStore, "gecersiz geri yukleme notu kenara kondu: " + name);
    return;
  }
  throw VaultError(ErrorCode::io);
}

}  // namespace

std::optional<RestoreMarker> read_restore_marker(const fs::path& dir) {
  SecretBytes text;
  if (platform::read_regular_file(dir / kRestoreMarker, kMaxMarker, text) != platform::ReadStatus::ok)
    return std::nullopt;
  const auto parsed = parse_strict_object(text.view());
  if (!parsed) return std::nullopt;
  const auto folder = parsed->find("bozuk");
  const auto moving = parsed->find("tasinan");
  if (folder == parsed->end() || !folder->is_string() || moving == parsed->end() || !moving->is_array())
    return std::nullopt;
  RestoreMarker marker{folder->get<std::string>(), {}};
  if (!plain_folder_name(marker.folder)) return std::nullopt;
  for (const auto& name : *moving) {
    if (!name.is_string() || !is_vault_file(name.get<std::string>())) return std::nullopt;
    marker.moving.push_back(name.get<std::string>());
  }
  return marker;
}

void write_restore_marker(const platform::Files& files, const fs::path& dir, const RestoreMarker& marker) {
  nlohmann::ordered_json o;
  o["bozuk"] = marker.folder;
  o["tasinan"] = marker.moving;
  files.write_atomic(dir / kRestoreMarker, o.dump());
}

void settle_interrupted_restore(const platform::Files& files, const fs::path& dir) {
  const fs::path note = dir / kRestoreMarker;
  if (!entry_exists(note)) return;
  const auto marker = read_restore_marker(dir);
  if (!marker || !describes_interrupted_restore(dir, *marker)) {
    set_aside(files, dir);
    return;
  }
  const fs::path folder = dir / marker->folder;
  auto moving = [&](const char* name) {
    return std::find(marker->moving.begin(), marker->moving.end(), name) != marker->moving.end();
  };
  // The database is moved aside first and the new one put in place last but one, so a
  // database in the directory that is not still waiting to be moved is the new vault's.
  const bool landed =
      platform::path_exists(dir / kDbFile) && (platform::path_exists(folder / kDbFile) || !moving(kDbFile));
  if (!landed) {
    // Files the restore made go into the quarantine folder beside the old ones: nothing is
    // deleted on the note's word.
    auto put_aside = [&](const char* name) {
      if (platform::path_exists(dir / name)) files.rename(dir / name, folder / (std::string(kHalfMadePrefix) + name));
    };
    for (const char* name : kVaultFiles) {
      if (platform::path_exists(folder / name)) {
        put_aside(name);
        files.rename(folder / name, dir / name);
      } else if (!moving(name)) {
        put_aside(name);
      }
    }
    files.sync_dir(folder);
    std::error_code ec;
    if (fs::is_empty(folder, ec) || only_notice(folder)) {
      files.remove_quietly(folder / kQuarantineNotice);
      std::error_code ignored;
      std::filesystem::remove(folder, ignored);  // a folder goes only when nothing else is in it
    }
  }
  files.remove(note);
  files.sync_dir(dir);
}

}  // namespace tessarin::vault
