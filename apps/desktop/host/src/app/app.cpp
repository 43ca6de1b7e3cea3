#include "app/app.hpp"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>

#include "config.hpp"
#include "lib/dispatcher.hpp"
#include "platform/file_chooser.hpp"
#include "platform/notifier.hpp"
#include "platform/paths.hpp"
#include "platform/private_dir.hpp"
#include "webview/file_dialog.hpp"
#include "webview/window.hpp"

namespace tessarin {
namespace {

// The window's toolkit dialog behind the platform's chooser, starting in the Documents folder
// where "Yedek al" writes.
class BackupDialog : public platform::FileChooser {
 public:
  std::optional<std::filesystem::path> choose_backup() override {
    return webview::choose_file_to_open({
        .title = "Yedek dosyası seç",
        .accept_label = "Aç",
        .cancel_label = "Vazgeç",
        .filter_name = "Pelundo yedeği (.tsb)",
        .pattern = "*.tsb",
        .folder = platform::documents_dir(),
    });
  }
};

int fatal(const char* reason) {
  std::fprintf(stderr, "Pelundo başlatılamadı: %s\n", reason);
  return 1;
}

}  // namespace

int run(const RunOptions& options) {
  // Only the automation build may be driven from outside; a stray variable would open a port.
  if (!options.automation) unsetenv("WEBKIT_INSPECTOR_SERVER");
  if (sodium_init() < 0) return fatal("şifreleme kitaplığı başlatılamadı.");
  webview::set_application_identity(std::string(config::kIdentifier), std::string(config::kProductName));
  if (!webview::init_toolkit()) return fatal("ekran açılamadı (DISPLAY ayarlı değil ya da erişilemiyor).");

  // Setup: the vault directory is resolved and the one managed state installed; nothing on
  // disk is touched until the interface asks.
  auto vault_dir = options.vault_dir ? options.vault_dir : platform::data_dir(config::kIdentifier);
  if (!vault_dir) return fatal("kullanıcı veri klasörü bulunamadı (HOME ya da XDG_DATA_HOME ayarlı değil).");
  auto storage_dir = options.webview_dir;
  if (!storage_dir) {
    if (auto state = platform::state_dir(config::kIdentifier)) storage_dir = *state / "webview";
  }
  // The web view's storage holds what the page keeps (preferences, reminders shown): private
  // like the vault. The mask covers what the web view's processes create later.
  platform::keep_new_files_private();
  if (!storage_dir || !platform::make_private_tree(*storage_dir)) return fatal("web görünümü için klasör bulunamadı.");
  lib::Dispatcher dispatcher(*vault_dir);
  platform::install_file_chooser(std::make_unique<BackupDialog>());
  // A clicked notification brings the window up and tells the page which item to open.
  webview::Window* shown = nullptr;
  platform::install_notifier(
      platform::make_gio_notifier(std::string(config::kIdentifier), [&shown](const std::string& target) {
        if (shown == nullptr) return;
        const lib::Json detail = {{"target", target}};
        shown->present_and_run("window.dispatchEvent(new CustomEvent('tessarin-bildirim', {detail: " +
                               detail.dump(-1, ' ', false, lib::Json::error_handler_t::replace) + "}));");
      }));

  webview::WindowConfig window{
      .title = std::string(config::kProductName),
      .icon_name = std::string(config::kIdentifier),
      .width = 1320,
      .height = 860,
      .min_width = 1024,
      .min_height = 680,
      .backend_url = std::string(config::kBackendUrl),
      .storage_dir = *storage_dir,
      .automation = options.automation,
      .hardware_acceleration = options.hardware_acceleration,
      .paint_probe = options.paint_probe,
  };
  {
    webview::Window app(std::move(window), [&dispatcher](std::string& request) { return dispatcher.answer(request); });
    shown = &app;
    app.run();
    shown = nullptr;
  }
  // After the window's workers have stopped: none can be showing a notification any more.
  platform::install_notifier(nullptr);
  return 0;
}

}  // namespace tessarin
