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
};

// Returns the process exit status once the window has closed.
int run(const RunOptions& options = {});

}  // namespace tessarin
