#pragma once
// Command name → handler. A handler reads its arguments, does its work on the vault state
// and returns the JSON result (null for commands without one). It fails by throwing
// vault::VaultError, or ArgumentError when its arguments do not fit.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "lib/args.hpp"
#include "lib/json.hpp"
#include "vault/store/state.hpp"

namespace tessarin::lib {

using Handler = std::function<Json(vault::VaultState& state, const ArgObject& args)>;
// A command that never touches the vault and may wait long (a dialog): it runs without the
// vault lock, so the page's other calls go on meanwhile.
using StatelessHandler = std::function<Json(const ArgObject& args)>;

class Registry {
 public:
  // Registering a name twice is a programming error and aborts.
  void add(std::string name, Handler handler);
  void add_stateless(std::string name, StatelessHandler handler);
  const Handler* find(std::string_view name) const;
  bool needs_vault_lock(std::string_view name) const { return !stateless_.contains(name); }
  std::size_t size() const noexcept { return handlers_.size(); }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::set<std::string, std::less<>> stateless_;
};

}  // namespace tessarin::lib
