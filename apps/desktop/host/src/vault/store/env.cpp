/*
 * Gathers the four system-backed services into one Env of references, not copies.
 */
#include "vault/store/env.hpp"

namespace tessarin::vault {

Env system_env() {
  return Env{platform::system_random(), platform::system_clock(), platform::system_files(),
             platform::system_device_key()};
}

}  // namespace tessarin::vault
