#pragma once
// Command name → handler. A handler reads its arguments, does its work on the vault state
// and returns the JSON result (null for commands without one). It fails by throwing
// vault::VaultError, or ArgumentError when its arguments do not fit.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "lib/args.hpp"
#include "lib/json.hpp"
#include "vault/store/state.hpp"

namespace tessarin::lib {

using Handler = std::function<Json(vault::VaultState& state, const ArgObject& args)>;

class Registry {
 public:
  // Registering a name twice is a programming error and aborts.
  void add(std::string name, Handler handler);
  const Handler* find(std::string_view name) const;
  std::size_t size() const noexcept { return handlers_.size(); }

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace tessarin::lib
