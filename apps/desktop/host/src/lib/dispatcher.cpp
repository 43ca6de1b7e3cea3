/*
 * Turns a request text into a reply text: the arguments are parsed, the handler is found by name
 * and run, and its result or failure becomes an object with one member, ok or error. Handlers that
 * need the vault take turns under mutex_; stateless ones skip the lock, so a slow one does not
 * hold up the vault.
 */
#include "lib/dispatcher.hpp"

#include <sodium.h>

#include "base/error.hpp"
#include "lib/commands.hpp"

namespace tessarin::lib {
namespace {

Registry all_commands() {
  Registry registry;
  register_all_commands(registry);
  return registry;
}

Outcome framework_error(std::string text) { return {Outcome::Kind::framework_error, Json(std::move(text))}; }

}  // namespace

Json error_object(vault::ErrorCode code) {
  Json object = Json::object();
  object["code"] = std::string(vault::code_name(code));
  object["message"] = std::string(vault::code_message(code));
  return object;
}

Json Outcome::envelope() const {
  Json line = Json::object();
  line[kind == Kind::ok ? "ok" : "error"] = value;
  return line;
}

// Moves the value out instead of copying it, so answer() has one JSON tree to wipe; the outcome is
// left holding null.
Json Outcome::take_envelope() {
  Json line = Json::object();
  line[kind == Kind::ok ? "ok" : "error"] = std::move(value);
  value = nullptr;
  return line;
}

Dispatcher::Dispatcher(std::filesystem::path vault_dir) : Dispatcher(std::move(vault_dir), all_commands()) {}

Dispatcher::Dispatcher(std::filesystem::path vault_dir, Registry registry)
    : registry_(std::move(registry)), state_(std::move(vault_dir)) {}

std::string Dispatcher::not_found_text(std::string_view name) {
  return "command " + std::string(name) + " not found";
}

std::string Dispatcher::answer(std::string& request) {
  Outcome outcome;
  try {
    const Args args = Args::parse_request(request);
    sodium_memzero(request.data(), request.size());
    outcome = call(args.command(), args);
  } catch (const FrameworkError& error) {
    outcome = framework_error(error.what());
  }
  // Covers the path where parsing threw before the wipe above.
  sodium_memzero(request.data(), request.size());
  Json envelope = outcome.take_envelope();
  // With replace, invalid UTF-8 in a result goes out as U+FFFD; the default, strict, would throw
  // here, outside the try.
  std::string text = envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
  wipe_strings(envelope);
  return text;
}

Outcome Dispatcher::call(std::string_view name, std::string args_json) {
  // Zeroes this call's own copy of the arguments on every way out, the unknown-command return
  // included.
  struct Wipe {
    std::string& text;
    ~Wipe() { sodium_memzero(text.data(), text.size()); }
  } wipe{args_json};
  if (!knows(name)) return framework_error(not_found_text(name));
  try {
    Args args = Args::parse(name, args_json);
    return call(name, args);
  } catch (const FrameworkError& error) {
    return framework_error(error.what());
  }
}

Outcome Dispatcher::call(std::string_view name, const Args& args) {
  const Handler* handler = registry_.find(name);
  if (handler == nullptr) return framework_error(not_found_text(name));
  // VaultError and FrameworkError both derive from std::exception, so the general catch must stay
  // last or vault codes would be lost.
  try {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (registry_.needs_vault_lock(name)) lock.lock();
    return {Outcome::Kind::ok, (*handler)(state_, args.root())};
  } catch (const vault::VaultError& error) {
    return {Outcome::Kind::vault_error, error_object(error.code())};
  } catch (const FrameworkError& error) {
    return framework_error(error.what());
  } catch (const std::exception& error) {
    // Not a vault failure: a fault of the host itself. The page sees an unknown error.
    return framework_error("command " + std::string(name) + " failed: " + error.what());
  }
}

}  // namespace tessarin::lib
