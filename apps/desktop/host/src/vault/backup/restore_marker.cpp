#include "vault/backup/restore_marker.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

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
  if (!platform::path_exists(dir / kRestoreMarker)) return;
  if (const auto marker = read_restore_marker(dir)) {
    const fs::path folder = dir / marker->folder;
    auto moving = [&](const char* name) {
      return std::find(marker->moving.begin(), marker->moving.end(), name) != marker->moving.end();
    };
    // The database is moved aside first and the new one put in place last but one, so a
    // database in the directory that is not still waiting to be moved is the new vault's.
    const bool landed =
        platform::path_exists(dir / kDbFile) && (platform::path_exists(folder / kDbFile) || !moving(kDbFile));
    if (!landed) {
      for (const char* name : kVaultFiles) {
        if (platform::path_exists(folder / name)) {
          files.remove(dir / name);  // a half-made new file, if any
          files.rename(folder / name, dir / name);
        } else if (!moving(name)) {
          files.remove(dir / name);  // made by the restore; the vault had none
        }
      }
      files.remove_quietly(folder / kQuarantineNotice);
      std::error_code ignored;
      std::filesystem::remove(folder, ignored);  // a folder goes only when nothing else is in it
    }
  }
  files.remove(dir / kRestoreMarker);
  files.sync_dir(dir);
}

}  // namespace tessarin::vault
