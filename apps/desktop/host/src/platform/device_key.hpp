#pragma once
// The per-user device secret that protects the master key on this machine, so the same
// user opens the vault without typing anything.
#include <string_view>

#include "base/secret.hpp"

namespace tessarin::platform {

class RandomSource;

class DeviceSecretStore {
 public:
  virtual ~DeviceSecretStore() = default;
  // The mechanism's name as written in amk_device.kind.
  virtual std::string_view kind() const noexcept = 0;
  // The secret, created on first use. No reachable store: unsupported_platform;
  // a store that refuses: device_key_failed.
  virtual base::Key get_or_create(RandomSource& random) = 0;
  // The existing secret. Unreachable, missing, locked or refused: device_key_failed.
  virtual base::Key get() = 0;
};

// The Secret Service of the desktop session (kind "secret-service").
DeviceSecretStore& secret_service_store();

}  // namespace tessarin::platform
