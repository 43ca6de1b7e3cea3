#pragma once
// Desktop notifications. The window installs the desktop's service at start; a program
// without one (pelundo-cmd) shows none.
#include <functional>
#include <memory>
#include <string>

namespace tessarin::platform {

struct Notification {
  std::string id;  // a later notification with the same id replaces this one
  std::string title;
  std::string body;
  std::string target;  // handed to the click handler
};

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Callable from any thread. True when the desktop took the notification.
  virtual bool show(const Notification& notification) = 0;
};

// Replaces the installed notifier (before any command runs).
void install_notifier(std::unique_ptr<Notifier> notifier);

// The installed notifier's answer; false when none is installed or the session has no
// notification service.
bool show_notification(const Notification& notification);

// Called on the main thread with the clicked notification's target.
using OnNotificationClick = std::function<void(const std::string& target)>;

// Notifications through the application's GApplication (GNotification): the desktop portal in
// a sandbox, else the session bus's notification server. The GApplication registers on the
// session bus at the first notification, so a run that shows none never touches the bus.
// Create and destroy it on the main thread, which runs the default main loop.
std::unique_ptr<Notifier> make_gio_notifier(std::string application_id, OnNotificationClick on_click);

}  // namespace tessarin::platform
