#include <gio/gio.h>

#include <chrono>
#include <future>

#include "platform/notifier.hpp"

namespace tessarin::platform {
namespace {

constexpr auto kMainThreadWait = std::chrono::seconds(5);
constexpr const char* kOpenAction = "open-item";

// Lives on the main thread; shared with the calls posted to it, so a late call finds it alive.
struct Application {
  std::string id;
  OnNotificationClick on_click;
  GApplication* app = nullptr;
  bool tried = false;

  Application(std::string i, OnNotificationClick c) : id(std::move(i)), on_click(std::move(c)) {}
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application() {
    if (app != nullptr) g_object_unref(app);
  }

  static void on_open(GSimpleAction*, GVariant* parameter, gpointer data) {
    auto* self = static_cast<Application*>(data);
    if (self->on_click) self->on_click(g_variant_get_string(parameter, nullptr));
  }

  // Registered once; without a session bus there is nothing to send notifications to.
  GApplication* registered() {
    if (tried) return app;
    tried = true;
    GApplication* candidate = g_application_new(id.c_str(), G_APPLICATION_NON_UNIQUE);
    GSimpleAction* open = g_simple_action_new(kOpenAction, G_VARIANT_TYPE_STRING);
    g_signal_connect(open, "activate", G_CALLBACK(on_open), this);
    g_action_map_add_action(G_ACTION_MAP(candidate), G_ACTION(open));
    g_object_unref(open);
    if (!g_application_register(candidate, nullptr, nullptr) || g_application_get_dbus_connection(candidate) == nullptr) {
      g_object_unref(candidate);
      return nullptr;
    }
    app = candidate;
    return app;
  }

  bool send(const Notification& n) {
    GApplication* target = registered();
    if (target == nullptr) return false;
    GNotification* notification = g_notification_new(n.title.c_str());
    g_notification_set_body(notification, n.body.c_str());
    g_notification_set_default_action_and_target(notification, ("app." + std::string(kOpenAction)).c_str(), "s",
                                                 n.target.c_str());
    g_application_send_notification(target, n.id.c_str(), notification);
    g_object_unref(notification);
    return true;
  }
};

struct Call {
  std::shared_ptr<Application> application;
  Notification notification;
  std::promise<bool> done;
};

class GioNotifier final : public Notifier {
 public:
  GioNotifier(std::string id, OnNotificationClick on_click)
      : application_(std::make_shared<Application>(std::move(id), std::move(on_click))) {}

  bool show(const Notification& notification) override {
    auto* call = new Call{application_, notification, {}};
    auto answer = call->done.get_future();
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          auto* c = static_cast<Call*>(data);
          c->done.set_value(c->application->send(c->notification));
          return G_SOURCE_REMOVE;
        },
        call, [](gpointer data) { delete static_cast<Call*>(data); });
    // A main loop that has stopped never answers: the notification is then simply not shown.
    if (answer.wait_for(kMainThreadWait) != std::future_status::ready) return false;
    return answer.get();
  }

 private:
  std::shared_ptr<Application> application_;
};

}  // namespace

std::unique_ptr<Notifier> make_gio_notifier(std::string application_id, OnNotificationClick on_click) {
  return std::make_unique<GioNotifier>(std::move(application_id), std::move(on_click));
}

}  // namespace tessarin::platform
