#include "lib/commands.hpp"

namespace tessarin::lib {

// recovery_open, recovery_renew, recovery_reveal, recovery_confirm_saved: registered here by the change that builds them.
void register_recovery_commands(Registry&) {}

}  // namespace tessarin::lib
