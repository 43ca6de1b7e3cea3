#pragma once
// Command groups. Each group lives in its own src/lib/commands_<group>.cpp and defines its
// register function below; register_all_commands (commands.cpp) calls them all, for the
// window and for pelundo-cmd alike. To add a command, add it to its group's register
// function:
//
//   registry.add("records_list", [](vault::VaultState& state, const ArgObject& args) -> Json {
//     const std::string& path = args.string("path");   // ArgumentError when missing/wrong/twice
//     ...                                               // throw vault::VaultError(code) to fail
//     return nullptr;                                   // JSON null for "no result"
//   });
//
// Bodies run with the command mutex held, on a worker thread (registry.add_stateless: without
// it, for a body that never touches the vault). Results use lib::Json (ordered),
// so members go out in the order they are set.
#include "lib/registry.hpp"

namespace tessarin::lib {

void register_status_commands(Registry& registry);    // vault_status, vault_lock
void register_vault_commands(Registry& registry);     // vault_create, vault_open
void register_records_commands(Registry& registry);   // records_list, records_write
void register_backup_commands(Registry& registry);    // backup_export, backup_restore, backup_choose_file
void register_recovery_commands(Registry& registry);  // recovery_open, _renew, _reveal, _confirm_saved
void register_template_commands(Registry& registry);  // sablon_kaydet, documents_save
void register_path_commands(Registry& registry);      // plugin:path|document_dir
void register_notification_commands(Registry& registry);  // notification_show

void register_all_commands(Registry& registry);

}  // namespace tessarin::lib
