#include "lib.hpp"

namespace tessarin {

int run(const RunOptions&) { return 1; }

}  // namespace tessarin
