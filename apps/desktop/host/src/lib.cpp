#include "lib.hpp"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>

#include "config.hpp"
#include "lib/dispatcher.hpp"
#include "platform/paths.hpp"
#include "webview/window.hpp"

namespace tessarin {
namespace {

constexpr std::string_view kDocumentDir = "plugin:path|document_dir";

int fatal(const char* reason) {
  std::fprintf(stderr, "Pelundo başlatılamadı: %s\n", reason);
  return 1;
}

// One call from the page: the framework's own path function, or a vault command.
std::string serve(lib::Dispatcher& dispatcher, std::string& request) {
  lib::Outcome outcome;
  try {
    auto args = lib::Args::parse_request(request);
    sodium_memzero(request.data(), request.size());
    if (args.command() == kDocumentDir) {
      auto folder = platform::documents_dir();
      outcome = folder ? lib::Outcome{lib::Outcome::Kind::ok, folder->string()}
                       : lib::Outcome{lib::Outcome::Kind::framework_error, "documents folder not found"};
    } else {
      outcome = dispatcher.call(args.command(), args);
    }
  } catch (const lib::ArgumentError& error) {
    outcome = {lib::Outcome::Kind::framework_error, error.what()};
  }
  sodium_memzero(request.data(), request.size());
  auto envelope = outcome.envelope();
  lib::wipe_strings(outcome.value);
  auto text = envelope.dump(-1, ' ', false, lib::Json::error_handler_t::replace);
  lib::wipe_strings(envelope);
  return text;
}

}  // namespace

int run(const RunOptions& options) {
  // Only the automation build may be driven from outside; a stray variable would open a port.
  if (!options.automation) unsetenv("WEBKIT_INSPECTOR_SERVER");
  if (sodium_init() < 0) return fatal("şifreleme kitaplığı başlatılamadı.");
  if (!webview::init_toolkit()) return fatal("ekran açılamadı (DISPLAY ayarlı değil ya da erişilemiyor).");

  // Setup: the vault directory is resolved and the one managed state installed; nothing on
  // disk is touched until the interface asks.
  auto vault_dir = options.vault_dir ? options.vault_dir : platform::data_dir(config::kIdentifier);
  if (!vault_dir) return fatal("kullanıcı veri klasörü bulunamadı (HOME ya da XDG_DATA_HOME ayarlı değil).");
  auto storage_dir = options.webview_dir;
  if (!storage_dir) {
    if (auto state = platform::state_dir(config::kIdentifier)) storage_dir = *state / "webview";
  }
  if (!storage_dir) return fatal("web görünümü için klasör bulunamadı.");
  lib::Dispatcher dispatcher(*vault_dir);

  webview::WindowConfig window{
      .title = std::string(config::kProductName),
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
  webview::Window app(std::move(window), [&dispatcher](std::string& request) { return serve(dispatcher, request); });
  app.run();
  return 0;
}

}  // namespace tessarin
