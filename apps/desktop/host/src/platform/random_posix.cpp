#include "platform/random.hpp"

#include <sodium.h>

namespace tessarin::platform {
namespace {

class SodiumRandom final : public RandomSource {
 public:
  SodiumRandom() {
    // Idempotent and thread-safe; only fails when the system has no entropy source at all.
    if (sodium_init() < 0) std::abort();
  }
  void fill(std::span<std::uint8_t> out) override { randombytes_buf(out.data(), out.size()); }
};

}  // namespace

RandomSource& system_random() {
  static SodiumRandom random;
  return random;
}

}  // namespace tessarin::platform
