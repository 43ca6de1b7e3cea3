#pragma once
// The command surface: owns the one VaultState and runs command bodies one at a time.
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error.hpp"
#include "lib/json.hpp"
#include "lib/registry.hpp"
#include "vault/store/state.hpp"

namespace tessarin::lib {

struct Outcome {
  enum class Kind {
    ok,               // value: the result
    vault_error,      // value: the error object {code, message}
    framework_error,  // value: a plain text (unknown command, bad arguments)
  };
  Kind kind;
  Json value;

  // The bridge's and pelundo-cmd's line form: {"ok": R} or {"error": E}.
  Json envelope() const;
  // The same, moving the value in: a listing of every record is not copied once more.
  Json take_envelope();
};

class Dispatcher {
 public:
  // With every command of the application registered.
  explicit Dispatcher(std::filesystem::path vault_dir);
  Dispatcher(std::filesystem::path vault_dir, Registry registry);

  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  bool knows(std::string_view name) const { return registry_.find(name) != nullptr; }

  // The one request path of the window and pelundo-cmd: a request line {"cmd": NAME, "args":
  // {...}} is parsed, called, put in its envelope and dumped; the request, the result and the
  // envelope are wiped on the way. Returns the answer's text.
  std::string answer(std::string& request);

  // Runs one call synchronously on the calling thread. `args_json` is wiped before returning.
  Outcome call(std::string_view name, std::string args_json);
  // The same with arguments already parsed.
  Outcome call(std::string_view name, const Args& args);

  static std::string not_found_text(std::string_view name);

 private:
  Registry registry_;
  std::mutex mutex_;  // around every body but the stateless ones; released by unwinding when a body throws
  vault::VaultState state_;
};

// The error object of a vault error code.
Json error_object(vault::ErrorCode code);

}  // namespace tessarin::lib
