// The application as tests drive it: WebDriver automation allowed, folders chosen by the test.
//   pelundo-automation [--vault-dir DIR] [--webview-dir DIR] [--hw-accel always|never] [--paint-probe]
//                      [--single-instance]
// Unknown arguments are ignored (WebDriver launchers may add their own).
#include <cstring>
#include <string_view>

#include "app/app.hpp"

int main(int argc, char** argv) {
  tessarin::RunOptions options{.automation = true, .single_instance = false};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool has_value = i + 1 < argc;
    if (arg == "--vault-dir" && has_value) options.vault_dir = argv[++i];
    else if (arg == "--webview-dir" && has_value) options.webview_dir = argv[++i];
    else if (arg == "--hw-accel" && has_value) options.hardware_acceleration = std::strcmp(argv[++i], "never") != 0;
    else if (arg == "--paint-probe") options.paint_probe = true;
    else if (arg == "--single-instance") options.single_instance = true;
  }
  return tessarin::run(options);
}
