#include "lib/commands.hpp"
#include "platform/notifier.hpp"

namespace tessarin::lib {

void register_notification_commands(Registry& registry) {
  // The answer says whether the desktop took it: the page remembers only those as shown. It
  // waits for the main loop, never for the vault.
  registry.add_stateless("notification_show", [](const ArgObject& args) -> Json {
    return platform::show_notification({.id = args.string("id"),
                                        .title = args.string("title"),
                                        .body = args.string("body"),
                                        .target = args.string("target")});
  });
}

}  // namespace tessarin::lib
