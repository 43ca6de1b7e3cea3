#include "platform/file_chooser.hpp"

#include <atomic>

#include "base/error.hpp"

namespace tessarin::platform {
namespace {

std::unique_ptr<FileChooser>& installed() {
  static std::unique_ptr<FileChooser> chooser;
  return chooser;
}

// One dialog at a time: a second would stack over the first, and the page waits for one answer.
std::atomic<bool> choosing{false};

}  // namespace

void install_file_chooser(std::unique_ptr<FileChooser> chooser) { installed() = std::move(chooser); }

std::optional<std::filesystem::path> choose_backup_file() {
  FileChooser* chooser = installed().get();
  if (chooser == nullptr) throw base::VaultError(base::ErrorCode::io);
  if (choosing.exchange(true)) throw base::VaultError(base::ErrorCode::in_use);
  struct Release {
    ~Release() { choosing = false; }
  } release;
  return chooser->choose_backup();
}

}  // namespace tessarin::platform
