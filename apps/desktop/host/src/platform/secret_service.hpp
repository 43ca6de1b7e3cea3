#pragma once
// A per-user device secret kept by the desktop session (Linux): the master key is sealed under
// it, with kDeviceContext as associated data.
#include "base/secret.hpp"
#include "platform/device_key.hpp"

namespace tessarin::platform {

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

// The master key sealed (XChaCha20-Poly1305) under a store's secret.
class SealedDeviceKey final : public DeviceKey {
 public:
  explicit SealedDeviceKey(DeviceSecretStore& store) noexcept : store_(store) {}
  std::string_view kind() const noexcept override { return store_.kind(); }
  base::Bytes protect(const base::Key& key, RandomSource& random) override;
  base::Key unprotect(std::span<const std::uint8_t> blob) override;

 private:
  DeviceSecretStore& store_;
};

}  // namespace tessarin::platform
