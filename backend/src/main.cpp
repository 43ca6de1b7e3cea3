// Local stand-in of the hosted sharing backend, for development and tests.
#include <iostream>

#include "config.hpp"
#include "server.hpp"

int main() {
  try {
    standin::run_server(standin::load_config());
  } catch (const std::exception& e) {
    std::cerr << "standin: " << e.what() << "\n";
    return 1;
  }
}
