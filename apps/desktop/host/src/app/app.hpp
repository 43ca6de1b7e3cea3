#pragma once
// Start-up of the application: configuration, managed state, window, event loop.
#include <filesystem>
#include <optional>

namespace tessarin {

// What only the automation test build changes; the product always uses the defaults.
struct RunOptions {
  bool automation = false;                           // allow WebDriver sessions
  std::optional<std::filesystem::path> vault_dir;    // instead of the per-user data folder
  std::optional<std::filesystem::path> webview_dir;  // instead of the per-user state folder
  // Software painting: about 90 MiB less than GL compositing, which here is itself software
  // (llvmpipe) and paints far fewer frames while scrolling. scripts/bench-startup.sh measures both.
  bool hardware_acceleration = false;
  bool paint_probe = false;                          // report the first paint (benchmark)
  // A second copy on the same data brings the first window forward and ends. Tests that start
  // copies in quick turns leave it off and meet the vault's in-use failure instead.
  bool single_instance = true;
};

// Returns the process exit status once the window has closed. A start-up failure prints a
// message and returns non-zero without showing a window.
int run(const RunOptions& options = {});

}  // namespace tessarin
