// pelundo-floor [--hw-accel always|never]: the platform floor for the start-up benchmark. A
// bare GTK window with a web view that loads one static page through a custom scheme, and
// prints "first-paint <unix ns>" once that page has painted.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kPage[] =
    "<!doctype html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Floor</title></head>"
    "<body><h1>Pelundo</h1><p>Bare WebKitGTK window.</p></body></html>";

// The script waits for load and then for two animation frames. A frame callback runs before its
// own frame is painted, so only the second one shows that a frame has gone by since load.
constexpr char kProbe[] =
    "window.addEventListener('load', () => { requestAnimationFrame(() => requestAnimationFrame(() => "
    "window.webkit.messageHandlers.probe.postMessage('painted'))); });";

// Answers any address under the scheme with the same page. The length leaves out the terminating
// NUL, and no free function is passed because kPage is static. The unrefs drop only this
// function's own references.
void serve(WebKitURISchemeRequest* request, gpointer) {
  GInputStream* stream = g_memory_input_stream_new_from_data(kPage, sizeof kPage - 1, nullptr);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, sizeof kPage - 1);
  webkit_uri_scheme_response_set_content_type(response, "text/html");
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

// Reports the first message only, so a reload in the same process adds no second line. The clock
// is read when the message arrives here, which includes its way from the web process.
void painted(WebKitUserContentManager*, JSCValue*, gpointer) {
  static bool done = false;
  if (done) return;
  done = true;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("first-paint %lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  // Stdout is block buffered when it is a pipe; without the flush a reader would not see the line
  // while the window stays open.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // Only the exact pair "--hw-accel always" turns acceleration on; anything else, no arguments
  // included, means never.
  bool accelerated = argc == 3 && std::strcmp(argv[1], "--hw-accel") == 0 && std::strcmp(argv[2], "always") == 0;
  if (!gtk_init_check(nullptr, nullptr)) return 1;
  // An ephemeral context keeps no website data on disk, so one run leaves no cache behind for the
  // next.
  WebKitWebContext* context = webkit_web_context_new_ephemeral();
  // The scheme has to be known to the context before the view loads an address that uses it.
  webkit_web_context_register_uri_scheme(context, "floor", serve, nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context), "floor");

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The name "probe" has to agree in three places: here, in the signal detail below and in the
  // script's messageHandlers.probe.
  webkit_user_content_manager_register_script_message_handler(content, "probe");
  g_signal_connect(content, "script-message-received::probe", G_CALLBACK(painted), nullptr);
  // Injected at document start so that the listener is in place before the load event fires.
  WebKitUserScript* script = webkit_user_script_new(kProbe, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(
      settings, accelerated ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The context and the content manager can be set only while the view is being constructed, hence
  // g_object_new with properties.
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, "settings", settings, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1320, 860);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "floor://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
