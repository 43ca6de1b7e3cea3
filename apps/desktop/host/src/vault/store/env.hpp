#pragma once
// What vault operations draw on from the outside world. Tests swap each piece.
#include "platform/atomic_file.hpp"
#include "platform/clock.hpp"
#include "platform/device_key.hpp"
#include "platform/random.hpp"

namespace tessarin::vault {

struct Env {
  platform::RandomSource& random;
  platform::Clock& clock;
  platform::Files& files;
  platform::DeviceKey& device;
};

// Operating-system random source, system clock, plain files, the platform's device key.
Env system_env();

}  // namespace tessarin::vault
