#pragma once
// The one application window: a web view showing the asset table under our scheme, with the
// command bridge and the content policy. GTK objects stay on the main thread; commands run
// on a worker pool and their answers are posted back to the main loop.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace tessarin::webview {

struct WindowConfig {
  std::string title;
  std::string icon_name;  // the application's icon in the icon theme
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  std::string backend_url;            // added to the content policy when set
  std::filesystem::path storage_dir;  // the web view's local storage and caches
  bool automation = false;            // allow WebDriver sessions (test build only)
  bool hardware_acceleration = false;  // GL compositing; software painting is the default
  bool paint_probe = false;  // print "first-paint <unix ns>" on stdout once (benchmark)
};

// Runs on a worker thread: takes the request text {"cmd": NAME, "args": {...}} and returns the
// reply text {"ok": RESULT} or {"error": ERROR}. The request text may be wiped by the service.
using Service = std::function<std::string(std::string& request)>;

// Names the program before the toolkit starts: the desktop groups the window under its entry
// by this id (X11 WM_CLASS, Wayland app id), and notifications carry the display name.
void set_application_identity(const std::string& id, const std::string& display_name);

// Connects to the display; false when there is none.
bool init_toolkit();

class Window {
 public:
  Window(WindowConfig config, Service service);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Shows the window and runs the event loop until it is closed.
  void run();

  // Main thread: brings the window to the front and runs `script` in the page, if the page
  // is our own.
  void present_and_run(const std::string& script);
  // Main thread: brings the window to the front.
  void present();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tessarin::webview
