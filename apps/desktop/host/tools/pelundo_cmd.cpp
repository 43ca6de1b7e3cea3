// pelundo-cmd --dir DIR: the application's command dispatcher without a window.
// Reads one request per stdin line, {"cmd": NAME, "args": {...}}, and answers each with one
// stdout line: {"ok": RESULT}, {"error": {"code": CODE, "message": TEXT}} for a vault error,
// or {"error": "TEXT"} for an unknown command or unfit arguments. Keep this protocol stable.
#include <cstring>
#include <iostream>
#include <sodium.h>
#include <string>

#include "lib/dispatcher.hpp"

namespace {

int usage() {
  std::cerr << "usage: pelundo-cmd --dir DIR  (requests on stdin, one JSON object per line)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], "--dir") != 0 || argv[2][0] == '\0') return usage();
  if (sodium_init() < 0) return 1;
  tessarin::lib::Dispatcher dispatcher{std::filesystem::path(argv[2])};
  using tessarin::lib::Outcome;

  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Outcome outcome;
    try {
      auto args = tessarin::lib::Args::parse_request(line);
      outcome = dispatcher.call(args.command(), args);
    } catch (const tessarin::lib::ArgumentError& error) {
      outcome = {Outcome::Kind::framework_error, error.what()};
    }
    sodium_memzero(line.data(), line.size());
    auto envelope = outcome.envelope();
    tessarin::lib::wipe_strings(outcome.value);
    auto text = envelope.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    tessarin::lib::wipe_strings(envelope);
    std::cout << text << '\n' << std::flush;
    sodium_memzero(text.data(), text.size());
  }
  return 0;
}
