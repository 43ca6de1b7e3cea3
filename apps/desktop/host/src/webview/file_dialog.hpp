#pragma once
// The toolkit's file dialog for opening one file (through the desktop portal where the toolkit
// uses it). Called from a worker thread: the dialog runs on the main loop, and the caller
// waits for its answer.
#include <filesystem>
#include <optional>
#include <string>

namespace tessarin::webview {

struct OpenFileDialog {
  std::string title;
  std::string accept_label;
  std::string cancel_label;
  std::string filter_name;
  std::string pattern;                          // for example "*.tsb"
  std::optional<std::filesystem::path> folder;  // where it starts
};

// The chosen file's absolute path, or nothing when cancelled or when the window goes away.
std::optional<std::filesystem::path> choose_file_to_open(const OpenFileDialog& dialog);

}  // namespace tessarin::webview
