/*
 * Shows notifications over the session bus and turns clicks on them into calls of the handler.
 * GioNotifier passes each one to a shared Server, which joins the bus when needed, sends under its
 * mutex and records the returned number against the id and the target. A click comes back as a
 * signal carrying that number, which on_signal looks up under the same mutex.
 */
#include <gio/gio.h>

#include <map>
#include <mutex>

#include "platform/notifier.hpp"

namespace tessarin::platform {
namespace {

constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kAnswerWaitMs = 5000;
constexpr std::size_t kRemembered = 256;  // server numbers kept for clicks and replacement

// Shared with the click subscription, which holds it weakly.
struct Server {
  Server(std::string id, OnNotificationClick click) : app_id(std::move(id)), on_click(std::move(click)) {}
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  std::string app_id;
  OnNotificationClick on_click;
  std::mutex mutex;
  GDBusConnection* bus = nullptr;
  guint subscription = 0;
  std::map<std::string, guint32> numbers;  // our id → the server's number, to replace it
  std::map<guint32, std::string> targets;  // the server's number → the click target

  ~Server() { drop(); }

  // Runs under the mutex or from the destructor. It unsubscribes while the connection is still
  // referenced, then forgets the numbers and targets learned over it.
  void drop() {
    if (bus == nullptr) return;
    if (subscription != 0) g_dbus_connection_signal_unsubscribe(bus, subscription);
    g_object_unref(bus);
    bus = nullptr;
    subscription = 0;
    numbers.clear();
    targets.clear();
  }

  static void on_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                        GVariant* parameters, gpointer data) {
    auto server = static_cast<std::weak_ptr<Server>*>(data)->lock();
    // The Server may be gone by the time a signal arrives. The type is checked because
    // g_variant_get requires a matching format.
    if (!server || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) return;
    guint32 number = 0;
    const gchar* action = nullptr;
    g_variant_get(parameters, "(u&s)", &number, &action);
    std::string target;
    {
      std::lock_guard lock(server->mutex);
      const auto found = server->targets.find(number);
      // A number not in the map, such as that of another program's notification or of a cleared
      // entry, is ignored.
      if (found == server->targets.end() || std::string_view(action) != "default") return;
      target = found->second;
    }
    // Called with the mutex released, on a copied target, so the handler may show a notification
    // without deadlock.
    if (server->on_click) server->on_click(target);
  }

  // Under the mutex. The session bus, joined again when the connection was lost.
  bool connected(const std::shared_ptr<Server>& self) {
    if (bus != nullptr && !g_dbus_connection_is_closed(bus)) return true;
    drop();
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus == nullptr) return false;
    // Signals are delivered to the default main context: the main thread.
    subscription = g_dbus_connection_signal_subscribe(
        bus, kName, kName, "ActionInvoked", kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_signal,
        new std::weak_ptr<Server>(self), [](gpointer data) { delete static_cast<std::weak_ptr<Server>*>(data); });
    return true;
  }

  Delivery send(const std::shared_ptr<Server>& self, const Notification& n) {
    // Held through the call, which may wait up to 5 seconds for its answer: other sends queue, and
    // a click that arrives at once waits until its target is recorded.
    std::lock_guard lock(mutex);
    if (!connected(self)) return Delivery::no_service;
    // An unknown id sends 0, which asks for a new notification. If the server answers 7, the next
    // one with that id sends 7 and replaces it.
    const auto earlier = numbers.find(n.id);
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    g_variant_builder_add(&actions, "s", "default");
    g_variant_builder_add(&actions, "s", "Aç");
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(app_id.c_str()));
    const gchar* name = g_get_application_name();
    GError* error = nullptr;
    // g_variant_new consumes both builders and the call consumes the floating tuple, so none of
    // them is released here.
    GVariant* answer = g_dbus_connection_call_sync(
        bus, kName, kPath, kName, "Notify",
        g_variant_new("(susssasa{sv}i)", name != nullptr ? name : app_id.c_str(),
                      earlier == numbers.end() ? 0u : earlier->second, app_id.c_str(), n.title.c_str(),
                      n.body.c_str(), &actions, &hints, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kAnswerWaitMs, nullptr, &error);
    if (answer == nullptr) {
      // No owner for the name means no notification server is there; a timeout or another error
      // counts as failed.
      const bool absent = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                          g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
      g_error_free(error);
      return absent ? Delivery::no_service : Delivery::failed;
    }
    guint32 number = 0;
    g_variant_get(answer, "(u)", &number);
    g_variant_unref(answer);
    // At 256 ids both maps are emptied together, so this notification becomes the only entry.
    // Earlier ones lose their click target and can no longer be replaced.
    if (numbers.size() >= kRemembered) {
      numbers.clear();
      targets.clear();
    }
    numbers[n.id] = number;
    targets[number] = n.target;
    return Delivery::shown;
  }
};

class GioNotifier final : public Notifier {
 public:
  GioNotifier(std::string id, OnNotificationClick on_click)
      : server_(std::make_shared<Server>(std::move(id), std::move(on_click))) {}

  Delivery show(const Notification& notification) override {
    // The shared pointer is passed along because connected makes the subscription's weak pointer
    // from it.
    const auto server = server_;
    return server->send(server, notification);
  }

 private:
  std::shared_ptr<Server> server_;
};

}  // namespace

std::unique_ptr<Notifier> make_gio_notifier(std::string application_id, OnNotificationClick on_click) {
  return std::make_unique<GioNotifier>(std::move(application_id), std::move(on_click));
}

}  // namespace tessarin::platform
