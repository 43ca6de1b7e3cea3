#pragma once
// The master key's protection for the current user of this machine, so the same user opens
// the vault without typing anything.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/hex.hpp"
#include "base/secret.hpp"

namespace tessarin::platform {

class RandomSource;

// The protection's fixed 8-byte context: DPAPI's optional entropy, the associated data of the
// sealed wrap under a stored device secret. Fixed forever once vaults exist.
inline constexpr std::string_view kDeviceContext = "ts.dev.1";

class DeviceKey {
 public:
  virtual ~DeviceKey() = default;
  // The mechanism's name as written in amk_device.kind.
  virtual std::string_view kind() const noexcept = 0;
  // The key protected for the current user. No store reachable: unsupported_platform; the
  // system refuses: device_key_failed.
  virtual base::Bytes protect(const base::Key& key, RandomSource& random) = 0;
  // The key back. Refused, unreachable, or not exactly 32 bytes: device_key_failed.
  virtual base::Key unprotect(std::span<const std::uint8_t> blob) = 0;
};

// This platform's protection: DPAPI (kind "dpapi") on Windows, the desktop session's Secret
// Service (kind "secret-service") on Linux.
DeviceKey& system_device_key();

}  // namespace tessarin::platform
