/*
 * Fills one registry by calling the register function of each command group in turn; a new group
 * needs its call here.
 */
#include "lib/commands.hpp"

namespace tessarin::lib {

void register_all_commands(Registry& registry) {
  register_status_commands(registry);
  register_vault_commands(registry);
  register_records_commands(registry);
  register_backup_commands(registry);
  register_recovery_commands(registry);
  register_template_commands(registry);
  register_path_commands(registry);
  register_notification_commands(registry);
}

}  // namespace tessarin::lib
