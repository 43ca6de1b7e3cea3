#pragma once
#include "config.hpp"

namespace standin {

// Serves until the process ends.
void run_server(const Config& config);

}  // namespace standin
