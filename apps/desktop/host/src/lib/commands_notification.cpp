#include "base/error.hpp"
#include "lib/commands.hpp"
#include "platform/notifier.hpp"

namespace tessarin::lib {

void register_notification_commands(Registry& registry) {
  // True only when the notification server took it; otherwise an error, so the page remembers
  // only delivered reminders as shown. It waits for the server, never for the vault.
  registry.add_stateless("notification_show", [](const ArgObject& args) -> Json {
    platform::Notification n{.id = args.string("id"),
                             .title = args.string("title"),
                             .body = args.string("body"),
                             .target = args.string("target")};
    if (n.title.size() > platform::kMaxNotificationTitle || n.body.size() > platform::kMaxNotificationBody ||
        n.id.size() > platform::kMaxNotificationKey || n.target.size() > platform::kMaxNotificationKey)
      throw vault::VaultError(vault::ErrorCode::invalid_input);
    switch (platform::show_notification(n)) {
      case platform::Delivery::shown: return true;
      case platform::Delivery::no_service: throw vault::VaultError(vault::ErrorCode::unsupported_platform);
      case platform::Delivery::failed: break;
    }
    throw vault::VaultError(vault::ErrorCode::io);
  });
}

}  // namespace tessarin::lib
