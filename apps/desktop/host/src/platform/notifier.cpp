/*
 * Holds one notifier for the whole process and passes notifications to it.
 */
#include "platform/notifier.hpp"

namespace tessarin::platform {
namespace {

std::unique_ptr<Notifier>& installed() {
  static std::unique_ptr<Notifier> notifier;
  return notifier;
}

}  // namespace

// Destroys the previous notifier, so no show may be running on it.
void install_notifier(std::unique_ptr<Notifier> notifier) { installed() = std::move(notifier); }

Delivery show_notification(const Notification& notification) {
  Notifier* notifier = installed().get();
  return notifier == nullptr ? Delivery::no_service : notifier->show(notification);
}

}  // namespace tessarin::platform
