/*
 * Keeps all handlers in one map and the names of stateless ones in a set, which decides whether
 * the vault lock is needed.
 */
#include "lib/registry.hpp"

#include <cstdio>
#include <cstdlib>

namespace tessarin::lib {

void Registry::add(std::string name, Handler handler) {
  auto [it, inserted] = handlers_.emplace(std::move(name), std::move(handler));
  if (!inserted) {
    std::fprintf(stderr, "command registered twice: %s\n", it->first.c_str());
    std::abort();
  }
}

void Registry::add_stateless(std::string name, StatelessHandler handler) {
  // The name is copied into the set first, because the next line moves it away.
  stateless_.insert(name);
  add(std::move(name), [body = std::move(handler)](vault::VaultState&, const ArgObject& args) { return body(args); });
}

const Handler* Registry::find(std::string_view name) const {
  auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

}  // namespace tessarin::lib
