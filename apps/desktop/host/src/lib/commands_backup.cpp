#include "lib/commands.hpp"

namespace tessarin::lib {

// backup_export, backup_restore: registered here by the change that builds them.
void register_backup_commands(Registry&) {}

}  // namespace tessarin::lib
