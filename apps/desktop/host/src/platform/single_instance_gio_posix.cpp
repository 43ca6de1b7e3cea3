/*
 * Uses the session bus to let one copy per folder own a name, and lets later copies call that
 * owner. claim_instance publishes the Raise object and then asks for the name: the owner gets a
 * GioHold whose lifetime is the claim, while another copy calls Raise and reports whether the
 * window came forward. Raise calls are delivered through the main context that was the thread's
 * default at registration, so the owner must keep that loop running. Without a session bus the
 * claim comes back empty.
 */
#include <gio/gio.h>

#include <cstdint>
#include <cstdio>

#include "platform/single_instance.hpp"

namespace tessarin::platform {
namespace {

constexpr const char* kPath = "/instance";
constexpr const char* kInterface = "app.tessarin.Instance";
constexpr int kAnswerWaitMs = 5000;
// Without this flag the bus would queue a losing copy and could hand it the name later, when
// nothing here would notice.
constexpr guint32 kDoNotQueue = 4;
constexpr guint32 kPrimaryOwner = 1;

constexpr const char* kIntrospection =
    "<node><interface name='app.tessarin.Instance'><method name='Raise'>"
    "<arg type='b' name='shown' direction='out'/></method></interface></node>";

// A bus name per data folder: copies that open different folders are different programs.
std::string bus_name(const std::string& id, const std::filesystem::path& dir) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  // The path is hashed as spelled, so copies meet only when they are given the same spelling of
  // the folder.
  for (const unsigned char c : dir.string()) h = (h ^ c) * 1099511628211ull;
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  // The d is needed because an element of a bus name may not start with a digit, which a hex hash
  // can.
  return id + ".d" + hex;
}

// Owns the connection reference passed in, the parsed interface description and the registration.
// It must stay at one address, since the registration keeps a raw pointer to it.
class GioHold final : public InstanceHold {
 public:
  GioHold(GDBusConnection* bus, OnLaterCopy on_later_copy) : bus_(bus), on_later_copy_(std::move(on_later_copy)) {}
  GioHold(const GioHold&) = delete;
  GioHold& operator=(const GioHold&) = delete;
  ~GioHold() override {
    // Given back at once: a copy started right after this one ends must not ask it in vain.
    if (!name_.empty()) {
      // The connection from g_bus_get_sync is shared within the process, so dropping our reference
      // need not close it or free the name.
      GVariant* answer = g_dbus_connection_call_sync(
          bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ReleaseName",
          g_variant_new("(s)", name_.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, kAnswerWaitMs, nullptr, nullptr);
      if (answer != nullptr) g_variant_unref(answer);
    }
    // Unregistered while the connection is still held, and so that no later call is given a
    // pointer to this object.
    if (object_ != 0) g_dbus_connection_unregister_object(bus_, object_);
    if (info_ != nullptr) g_dbus_node_info_unref(info_);
    g_object_unref(bus_);
  }

  bool serve() {
    info_ = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    if (info_ == nullptr) return false;
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
    object_ = g_dbus_connection_register_object(bus_, kPath, info_->interfaces[0], &vtable, this, nullptr, nullptr);
    return object_ != 0;
  }

  GDBusConnection* bus() const noexcept { return bus_; }
  // Called only after the bus granted the name; an empty name_ tells the destructor there is
  // nothing to release.
  void owns(std::string name) { name_ = std::move(name); }

 private:
  static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
                      GDBusMethodInvocation* invocation, gpointer self) {
    auto* hold = static_cast<GioHold*>(self);
    // An empty callback answers false, just like a window that is closing.
    const bool shown = hold->on_later_copy_ && hold->on_later_copy_();
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", shown));
  }

  GDBusConnection* bus_;
  OnLaterCopy on_later_copy_;
  GDBusNodeInfo* info_ = nullptr;
  guint object_ = 0;
  std::string name_;
};

// The bus's answer to RequestName, or 0 when it gave none.
guint32 request_name(GDBusConnection* bus, const std::string& name) {
  GVariant* answer = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
      g_variant_new("(su)", name.c_str(), kDoNotQueue), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
      kAnswerWaitMs, nullptr, nullptr);
  // The bus's own replies start at 1, so 0 is free to mean no answer.
  if (answer == nullptr) return 0;
  guint32 reply = 0;
  g_variant_get(answer, "(u)", &reply);
  g_variant_unref(answer);
  return reply;
}

// No owner, an error, a wait over 5 seconds and an answer of false all give false, so the caller
// need not tell them apart.
bool ask_to_raise(GDBusConnection* bus, const std::string& name) {
  GVariant* answer =
      g_dbus_connection_call_sync(bus, name.c_str(), kPath, kInterface, "Raise", nullptr, G_VARIANT_TYPE("(b)"),
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kAnswerWaitMs, nullptr, nullptr);
  if (answer == nullptr) return false;
  gboolean shown = FALSE;
  g_variant_get(answer, "(b)", &shown);
  g_variant_unref(answer);
  return shown != FALSE;
}

}  // namespace

InstanceClaim claim_instance(const std::string& application_id, const std::filesystem::path& vault_dir,
                             OnLaterCopy on_later_copy) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return {};
  const std::string name = bus_name(application_id, vault_dir);
  // The object is served before the name is taken, so a copy that finds the name can reach it.
  auto hold = std::make_unique<GioHold>(bus, std::move(on_later_copy));
  // Returning destroys hold, which frees what was set up so far; no name is recorded yet, so none
  // is released.
  if (!hold->serve()) return {};
  const guint32 reply = request_name(bus, name);
  if (reply == kPrimaryOwner) {
    hold->owns(name);
    return {.hold = std::move(hold)};
  }
  // The first copy may be ending (its window gone): then this one runs, and the vault lock decides.
  return {.forwarded = reply != 0 && ask_to_raise(hold->bus(), name)};
}

}  // namespace tessarin::platform
