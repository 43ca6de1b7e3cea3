#pragma once
// The system's dialog for choosing a backup file to open. The window installs its toolkit's
// dialog at start; a program without one (pelundo-cmd) cannot choose.
#include <filesystem>
#include <memory>
#include <optional>

namespace tessarin::platform {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Shows the dialog for a ".tsb" file and blocks the calling thread until it closes: the
  // file's absolute path, or nothing when cancelled. Never called on the dialog's own thread.
  virtual std::optional<std::filesystem::path> choose_backup() = 0;
};

// Replaces the installed chooser (before any command runs).
void install_file_chooser(std::unique_ptr<FileChooser> chooser);

// The installed chooser's answer. None installed: io. Another choice still open: in_use.
std::optional<std::filesystem::path> choose_backup_file();

}  // namespace tessarin::platform
