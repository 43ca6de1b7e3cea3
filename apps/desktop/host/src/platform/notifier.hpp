#pragma once
// Desktop notifications. The window installs the desktop's service at start; a program
// without one (pelundo-cmd) shows none.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tessarin::platform {

// Bounds in UTF-8 bytes; a notification past them is refused before anything is sent.
inline constexpr std::size_t kMaxNotificationTitle = 256;
inline constexpr std::size_t kMaxNotificationBody = 2048;
inline constexpr std::size_t kMaxNotificationKey = 512;  // id and target

struct Notification {
  std::string id;  // a later notification with the same id replaces this one
  std::string title;
  std::string body;
  std::string target;  // handed to the click handler
};

// shown: the notification server answered with its number for it.
enum class Delivery { shown, no_service, failed };

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Callable from any thread.
  virtual Delivery show(const Notification& notification) = 0;
};

// Replaces the installed notifier (before any command runs).
void install_notifier(std::unique_ptr<Notifier> notifier);

// The installed notifier's answer; no_service when none is installed.
Delivery show_notification(const Notification& notification);

// Called on the main thread with the clicked notification's target.
using OnNotificationClick = std::function<void(const std::string& target)>;

// Notifications through the session bus's notification server, each call waiting for the
// server's answer, so only a notification it took counts as shown. The bus is joined at the
// first notification (a run that shows none never touches it) and joined again when it was
// lost. Create and destroy it on the main thread, which runs the default main loop: clicks
// arrive there.
std::unique_ptr<Notifier> make_gio_notifier(std::string application_id, OnNotificationClick on_click);

}  // namespace tessarin::platform
