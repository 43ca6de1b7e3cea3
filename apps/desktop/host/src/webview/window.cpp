/*
 * Builds one GTK window around a WebKit view, serves the interface to it from the in-memory asset
 * table, and carries commands between the page and a service callback. The constructor wires
 * everything up, then run loads the start page and blocks in the GTK main loop. A page message
 * reaches on_message on the main thread, the service runs on a pool worker, and deliver_reply
 * hands the answer back on the main thread. Page loads take a separate path through
 * on_scheme_request and respond. The signal handlers share one Impl, passed to them as a raw
 * pointer, so its address must stay fixed.
 */
#include "webview/window.hpp"

#include <gtk/gtk.h>
#include <sodium.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "webview/assets.hpp"
#include "webview/bridge_script.hpp"
#include "webview/policy.hpp"
#include "webview/worker_pool.hpp"

namespace tessarin::webview {
namespace {

// An answer travelling from a worker back to the main loop.
struct PendingReply {
  // Holds one counted reference to the reply and one to the context, taken in on_message and given
  // up in deliver_reply.
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::string text;
};

// Runs on the main loop and owns the pending reply: it builds the JavaScript string, settles the
// page's promise, then drops both references and the struct.
gboolean deliver_reply(gpointer data) {
  auto* pending = static_cast<PendingReply*>(data);
  JSCValue* value = jsc_value_new_string(pending->context, pending->text.c_str());
  webkit_script_message_reply_return_value(pending->reply, value);
  g_object_unref(value);
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->context);
  // Wiped before the delete, so this copy of the answer does not linger in freed heap memory.
  sodium_memzero(pending->text.data(), pending->text.size());
  delete pending;
  // Makes the idle source run once; a second run would use the deleted struct.
  return G_SOURCE_REMOVE;
}

void respond(WebKitURISchemeRequest* request, int status, std::string bytes, std::string_view content_type,
             const std::string& policy) {
  // Moved to the heap so that GBytes can point into it without copying. The string object itself
  // has to survive too: a short body such as "Not Found" may be stored inside the object. The free
  // function deletes it with the last reference to the bytes.
  auto* copy = new std::string(std::move(bytes));
  GBytes* body = g_bytes_new_with_free_func(copy->data(), copy->size(),
                                            [](gpointer data) { delete static_cast<std::string*>(data); }, copy);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(body)));
  webkit_uri_scheme_response_set_status(response, status, status == 200 ? "OK" : "Not Found");
  webkit_uri_scheme_response_set_content_type(response, std::string(content_type).c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The headers replace the response's own, so the type goes in them too: without it the
  // page refuses stylesheets and classic scripts under nosniff.
  soup_message_headers_set_content_type(headers, std::string(content_type).c_str(), nullptr);
  // Sent with 404 answers as well as assets, so an error page gets the same policy.
  soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  // Only the local references go here; the response keeps the stream and the stream keeps the
  // bytes for as long as WebKit is still reading.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(body);
}

// Wall clock rather than a steady clock, so the printed value can be compared with a timestamp
// taken by another process.
gint64 unix_nanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

struct Window::Impl {
  WindowConfig config;
  Service service;
  // Computed once from the backend URL and reused for every response.
  std::string policy;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitWebContext* context = nullptr;
  bool painted = false;
  // hardware_concurrency may return 0 when the count is unknown, so 0 or 1 gives 2 threads and 8
  // gives 8. Members are destroyed in reverse order, so a task still running during teardown finds
  // service intact.
  WorkerPool pool{std::max(2u, std::thread::hardware_concurrency())};  // last: joined first

  // The policy reads the member config, not the moved-from parameter, which works because config
  // is declared before policy and so is initialized first.
  Impl(WindowConfig c, Service s)
      : config(std::move(c)), service(std::move(s)), policy(content_security_policy(config.backend_url)) {}

  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    std::string_view uri = webkit_uri_scheme_request_get_uri(request);
    std::string_view path = webkit_uri_scheme_request_get_path(request);
    std::optional<Asset> asset;
    // "/" and an empty path both mean the start page. A foreign URI skips the lookup and ends in
    // the same 404 as an unknown path.
    if (is_own_uri(uri)) asset = find_asset(path == "/" || path.empty() ? "/index.html" : path);
    if (!asset) {
      respond(request, 404, "Not Found", "text/plain", self->policy);
      return;
    }
    respond(request, 200, std::move(asset->bytes), asset->content_type, self->policy);
  }

  // Returning TRUE tells WebKit the reply is handled here, either at once with an error or later
  // from deliver_reply.
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const char* current = webkit_web_view_get_uri(self->view);
    // Checks the page showing now, not just the message: no loaded URI, a foreign page or a
    // non-string value rejects the promise without reaching the service.
    if (current == nullptr || !is_own_uri(current) || !jsc_value_is_string(value)) {
      webkit_script_message_reply_return_error_message(reply, "refused");
      return TRUE;
    }
    char* raw = jsc_value_to_string(value);
    std::string request(raw);
    // jsc_value_to_string returns a buffer we own; it is wiped before g_free, leaving request as
    // this function's only copy.
    sodium_memzero(raw, request.size());
    g_free(raw);
    // The answer comes after this handler returns, so both objects need their own references;
    // jsc_value_get_context only lends the context.
    auto* pending = new PendingReply{webkit_script_message_reply_ref(reply),
                                     JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))), {}};
    self->pool.post([self, pending, request = std::move(request)]() mutable {
      pending->text = self->service(request);
      sodium_memzero(request.data(), request.size());
      // g_idle_add_full may be called from any thread, and this is how the reply gets back to the
      // main thread. Ownership of pending passes with it. Default priority puts answers ahead of
      // GTK's redraws, which run at a lower one.
      g_idle_add_full(G_PRIORITY_DEFAULT, deliver_reply, pending, nullptr);
    });
    return TRUE;
  }

  static void on_probe(WebKitUserContentManager*, JSCValue*, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    if (self->painted) return;
    self->painted = true;
    std::printf("first-paint %lld\n", static_cast<long long>(unix_nanoseconds()));
    // Stdout is usually block-buffered when piped, so without the flush the line could stay unseen
    // until exit.
    std::fflush(stdout);
  }

  // TRUE means the decision was made here. New windows are refused whatever their address,
  // navigations must stay on our origin, and other decisions, such as those on responses, get
  // WebKit's default.
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (uri == nullptr || !is_own_uri(uri)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
    }
    return FALSE;  // the default: use
  }

  // Gives the automation session the existing view instead of a new one; build marked that view as
  // controlled by automation, which WebKit requires.
  static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer data) {
    return static_cast<Impl*>(data)->view;
  }

  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "Pelundo");
    webkit_application_info_set_version(info, 0, 1, 0);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), data);
  }

  // The order matters: the context gets its scheme handler and the content manager its message
  // handlers and scripts before the view is created from them, so the first page load finds all of
  // them in place.
  void build() {
    const std::string data_dir = (config.storage_dir / "data").string();
    const std::string cache_dir = (config.storage_dir / "cache").string();
    WebKitWebsiteDataManager* data_manager = webkit_website_data_manager_new(
        "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
    context = webkit_web_context_new_with_website_data_manager(data_manager);
    g_object_unref(data_manager);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    const gchar* languages[] = {"tr-TR", "tr", nullptr};
    webkit_web_context_set_preferred_languages(context, languages);

    const std::string scheme(kScheme);
    // No destroy callback is passed, because Window owns the Impl and the context merely borrows
    // the pointer.
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_scheme_request, this, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

    if (config.automation) {
      webkit_web_context_set_automation_allowed(context, TRUE);
      g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), this);
    }

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string handler(kBridgeHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(), nullptr);
    // The signal detail must equal the registered handler name, giving
    // "script-message-with-reply-received::tessarin"; the bridge script looks up the same name.
    g_signal_connect(content, ("script-message-with-reply-received::" + handler).c_str(), G_CALLBACK(on_message),
                     this);
    const std::string own_pages = std::string(kOrigin) + "/*";
    const gchar* allow[] = {own_pages.c_str(), nullptr};
    WebKitUserScript* bridge = webkit_user_script_new(std::string(kBridgeScript).c_str(),
                                                      WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, bridge);
    webkit_user_script_unref(bridge);
    if (config.paint_probe) {
      const std::string probe(kProbeHandler);
      webkit_user_content_manager_register_script_message_handler(content, probe.c_str());
      g_signal_connect(content, ("script-message-received::" + probe).c_str(), G_CALLBACK(on_probe), this);
      WebKitUserScript* script = webkit_user_script_new(std::string(kProbeScript).c_str(),
                                                        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
      webkit_user_content_manager_add_script(content, script);
      webkit_user_script_unref(script);
    }

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_hardware_acceleration_policy(
        settings, config.hardware_acceleration ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS
                                               : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    // Test builds show the page's console messages on stdout, where test logs collect them.
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, config.automation ? TRUE : FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);

    // The context, content manager and automation flag can only be set at construction, hence
    // g_object_new instead of setters.
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                        content, "settings", settings, "is-controlled-by-automation",
                                        config.automation ? TRUE : FALSE, nullptr));
    g_object_unref(settings);
    g_object_unref(content);
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), config.title.c_str());
    gtk_window_set_role(GTK_WINDOW(window), "main");
    if (!config.icon_name.empty()) gtk_window_set_icon_name(GTK_WINDOW(window), config.icon_name.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), config.width, config.height);
    gtk_widget_set_size_request(window, config.min_width, config.min_height);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    // Destroying the window ends gtk_main, which lets run return. The view's close signal below
    // takes the same route by destroying the window.
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    // window.close() from the page, or the end of an automation session.
    g_signal_connect(view, "close", G_CALLBACK(+[](WebKitWebView*, gpointer top) { gtk_widget_destroy(GTK_WIDGET(top)); }),
                     window);
  }
};

void set_application_identity(const std::string& id, const std::string& display_name) {
  g_set_prgname(id.c_str());
  g_set_application_name(display_name.c_str());
  gdk_set_program_class(id.c_str());
}

// Unlike gtk_init, the check variant reports a missing display instead of ending the process. With
// null arguments no command-line options are parsed.
bool init_toolkit() { return gtk_init_check(nullptr, nullptr) != FALSE; }

Window::Window(WindowConfig config, Service service)
    : impl_(std::make_unique<Impl>(std::move(config), std::move(service))) {
  // Runs once the Impl is at its final heap address, since build stores that address in the
  // callbacks.
  impl_->build();
}

// The context is the one object whose reference Impl keeps; the view belongs to its container, and
// GTK owns the top-level window.
Window::~Window() {
  if (impl_->context != nullptr) g_object_unref(impl_->context);
}

void Window::present() { gtk_window_present(GTK_WINDOW(impl_->window)); }

void Window::present_and_run(const std::string& script) {
  present();
  const char* current = webkit_web_view_get_uri(impl_->view);
  // The URI is null before the first load; the window still comes to the front, but the script is
  // dropped, not queued.
  if (current == nullptr || !is_own_uri(current)) return;
  webkit_web_view_evaluate_javascript(impl_->view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void Window::run() {
  webkit_web_view_load_uri(impl_->view, std::string(kStartUri).c_str());
  gtk_widget_show_all(impl_->window);
  gtk_main();
}

}  // namespace tessarin::webview
