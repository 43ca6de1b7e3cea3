#include "lib/commands.hpp"

namespace tessarin::lib {

// sablon_kaydet: registered here by the change that builds them.
void register_template_commands(Registry&) {}

}  // namespace tessarin::lib
