#pragma once
// Diagnostic log facade. Nothing is written anywhere unless a sink is installed; the
// product installs none, tests install one to observe best-effort warnings.
#include <functional>
#include <string_view>

namespace tessarin::log {

// Target of the vault's best-effort warnings.
inline constexpr std::string_view kVaultStore = "tessarin_desktop_lib::vault::store";

using Sink = std::function<void(std::string_view target, std::string_view text)>;

void warn(std::string_view target, std::string_view text);

// Replaces the sink (an empty function removes it). The sink may be called from any thread.
void set_sink(Sink sink);

// Installs a sink for the lifetime of the guard; tests use it.
class ScopedSink {
 public:
  explicit ScopedSink(Sink sink) { set_sink(std::move(sink)); }
  ~ScopedSink() { set_sink({}); }
  ScopedSink(const ScopedSink&) = delete;
  ScopedSink& operator=(const ScopedSink&) = delete;
};

}  // namespace tessarin::log
