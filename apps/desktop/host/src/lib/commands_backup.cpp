#include "lib/commands.hpp"
#include "base/error.hpp"
#include "platform/atomic_file.hpp"
#include "platform/file_chooser.hpp"
#include "platform/user_path.hpp"
#include "vault/backup/backup.hpp"
#include "vault/backup/backup_auto.hpp"
#include "vault/backup/backup_restore.hpp"
#include "vault/store/env.hpp"

namespace tessarin::lib {

void register_backup_commands(Registry& registry) {
  registry.add("backup_export", [](vault::VaultState& state, const ArgObject& args) -> Json {
    const auto target = platform::check_user_path(args.string("path"), state.dir, true, "tsb");
    vault::OpenVault& open = vault::require_open(state);
    // "Yedek al" names its file after the day: a second backup that day must not replace the
    // first, so the page asks for a new file and tries the next name.
    const bool only_new = args.json().contains("newFile") && args.value("newFile") == true;
    if (only_new && platform::path_exists(target)) throw vault::VaultError(vault::ErrorCode::already_exists);
    vault::export_backup(vault::system_env(), open.db, open.amk, open.keys, state.dir / vault::kTmpDir, target);
    return nullptr;
  });
  registry.add("backup_restore", [](vault::VaultState& state, const ArgObject& args) -> Json {
    const std::string& path_text = args.string("path");
    const auto rk = args.optional_string("recoveryKey");
    const auto source = platform::check_user_path(path_text, state.dir, false, "tsb");
    std::optional<std::string_view> rk_text;
    if (rk) rk_text = rk->get();
    vault::restore_backup(vault::system_env(), state, source, rk_text);
    return nullptr;
  });
  // The system's file chooser for the file to restore: its path, or null when cancelled.
  registry.add_stateless("backup_choose_file", [](const ArgObject&) -> Json {
    const auto chosen = platform::choose_backup_file();
    if (!chosen) return nullptr;
    return chosen->string();
  });
}

}  // namespace tessarin::lib
