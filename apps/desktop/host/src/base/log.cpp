#include "base/log.hpp"

#include <memory>
#include <mutex>

namespace tessarin::log {
namespace {

// The facade's one piece of process-wide state, like any logging facade: the installed sink.
struct Facade {
  std::mutex mutex;
  std::shared_ptr<const Sink> sink;
};

Facade& facade() {
  static Facade instance;
  return instance;
}

}  // namespace

void warn(std::string_view target, std::string_view text) {
  std::shared_ptr<const Sink> sink;
  {
    std::lock_guard lock(facade().mutex);
    sink = facade().sink;
  }
  if (sink) (*sink)(target, text);
}

void set_sink(Sink sink) {
  auto next = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
  std::lock_guard lock(facade().mutex);
  facade().sink = std::move(next);
}

}  // namespace tessarin::log
