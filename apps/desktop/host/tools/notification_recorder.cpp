// A stand-in desktop notification server for the window tests: owns
// org.freedesktop.Notifications on the session bus, answers Notify with a fresh id and prints
// one JSON line per notification on stdout. A line "click ID" on stdin emits ActionInvoked for
// the notification's default action, as a click on it would.
//   pelundo-notification-recorder      (prints "ready" once the name is owned)
#include <gio/gio.h>
#include <glib-unix.h>

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr const char* kPath = "/org/freedesktop/Notifications";
// Serves both as the bus name to own and as the interface name of the emitted signal.
constexpr const char* kName = "org.freedesktop.Notifications";
constexpr const char* kIntrospection = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

// Set in main before the loop starts; on_stdin emits its signals through it.
GDBusConnection* bus = nullptr;
guint32 last_id = 0;

// Flushes each line, since the reader is usually a pipe and has to see the line while this process
// keeps running.
void print_line(const nlohmann::json& line) {
  std::printf("%s\n", line.dump().c_str());
  std::fflush(stdout);
}

// Handles every method of the interface by name. Each branch answers the invocation exactly once,
// as the caller waits for a reply.
void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* params,
             GDBusMethodInvocation* invocation, gpointer) {
  std::string name = method;
  if (name == "GetCapabilities") {
    // The "^as" format reads the array up to its null entry.
    const gchar* caps[] = {"body", "actions", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
  } else if (name == "GetServerInformation") {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "recorder", "pelundo", "1", "1.2"));
  } else if (name == "CloseNotification") {
    // A null value is the empty reply of a method without results. Closing prints nothing and
    // emits no NotificationClosed.
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else if (name == "Notify") {
    const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    guint32 replaces = 0;
    gint32 timeout = 0;
    GVariant* actions = nullptr;
    GVariant* hints = nullptr;
    // The "&s" strings point into params and are not freed. The "@" values come with a reference
    // of their own, which the unrefs below give back.
    g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                  &timeout);
    // Zero means a new notification; any other value keeps its id. Two calls with replaces 0 get 1
    // and 2, and a third with replaces 1 gets 1 again without using up a number.
    guint32 id = replaces != 0 ? replaces : ++last_id;
    nlohmann::json line{{"id", id}, {"app", app}, {"summary", summary}, {"body", body}, {"replaces", replaces}};
    gsize count = 0;
    // Only the array is allocated; its strings belong to actions, so they are copied into the JSON
    // before actions is released.
    const gchar** list = g_variant_get_strv(actions, &count);
    line["actions"] = nlohmann::json::array();
    for (gsize i = 0; i < count; ++i) line["actions"].push_back(list[i]);
    g_free(list);
    const gchar* entry = nullptr;
    // The hint is optional, and the key is left out of the line without it. The string belongs to
    // hints, so it too is copied before the unref.
    if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) line["desktop_entry"] = entry;
    g_variant_unref(actions);
    g_variant_unref(hints);
    // Printed before the reply goes out, so the line is already written when the caller learns the
    // id.
    print_line(line);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
  } else {
    g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.UnknownMethod", method);
  }
}

// Runs on the main loop whenever stdin is readable. Input that is not a click command is ignored.
gboolean on_stdin(gint fd, GIOCondition, gpointer) {
  char buffer[256];
  ssize_t n = read(fd, buffer, sizeof buffer - 1);
  // End of input or a read error removes only this source; the loop goes on serving notifications.
  if (n <= 0) return G_SOURCE_REMOVE;
  buffer[n] = '\0';
  unsigned id = 0;
  if (bus != nullptr && std::sscanf(buffer, "click %u", &id) == 1) {
    // A null destination broadcasts the signal. The id is not checked against those handed out.
    g_dbus_connection_emit_signal(bus, nullptr, kPath, kName, "ActionInvoked", g_variant_new("(us)", id, "default"),
                                  nullptr);
    // The flush makes sure the signal has left this process before "clicked" is printed, so a
    // reader of that line knows it was sent.
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
    print_line({{"clicked", id}});
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main() {
  GError* error = nullptr;
  bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "no session bus: %s\n", error->message);
    return 1;
  }
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
  static const GDBusInterfaceVTable vtable{on_call, nullptr, nullptr, {}};
  // The object is registered before the name is requested, so a client that calls as soon as
  // "ready" appears finds it.
  g_dbus_connection_register_object(bus, kPath, info->interfaces[0], &vtable, nullptr, nullptr, nullptr);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  // The second callback runs when the name is lost and also when it cannot be obtained, for
  // instance because another server owns it; the loop then ends without "ready" in the latter
  // case.
  g_bus_own_name_on_connection(
      bus, kName, G_BUS_NAME_OWNER_FLAGS_NONE,
      [](GDBusConnection*, const gchar*, gpointer) { print_line("ready"); },
      [](GDBusConnection*, const gchar*, gpointer data) { g_main_loop_quit(static_cast<GMainLoop*>(data)); }, loop,
      nullptr);
  g_unix_fd_add(0, G_IO_IN, on_stdin, nullptr);
  // GLib calls this from the main loop and not from inside the signal handler, so quitting the
  // loop here is allowed and the cleanup below still runs.
  g_unix_signal_add(SIGTERM, [](gpointer data) {
    g_main_loop_quit(static_cast<GMainLoop*>(data));
    return gboolean{G_SOURCE_REMOVE};
  }, loop);
  g_main_loop_run(loop);
  g_dbus_node_info_unref(info);
  g_object_unref(bus);
  return 0;
}
