#pragma once
// The cryptographic random source, injectable so known-answer tests can pin every format.
#include <cstdint>
#include <span>

namespace tessarin::platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void fill(std::span<std::uint8_t> out) = 0;
};

// The operating system's generator (Linux: libsodium's randombytes_buf over getrandom;
// Windows: ProcessPrng, else BCryptGenRandom).
RandomSource& system_random();

}  // namespace tessarin::platform
