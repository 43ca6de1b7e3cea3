#pragma once
// keys.json: the key file's types, its exact writer and its strict reader.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/hex.hpp"
#include "vault/keys/crypto.hpp"

namespace tessarin::platform {
class Files;
}

namespace tessarin::vault {

inline constexpr std::string_view kDeviceKindHere = "secret-service";

struct DeviceWrap {
  std::string kind;
  Bytes blob;
  bool operator==(const DeviceWrap&) const = default;
};

struct RecoveryWrap {
  KdfParams kdf;
  Bytes salt;
  Bytes amk_wrapped;
  std::optional<Bytes> rk_text_wrapped;
  std::string created_at;
  bool operator==(const RecoveryWrap&) const = default;
};

struct KeysFile {
  std::uint32_t version = 1;
  std::string created_at;
  DeviceWrap amk_device;
  Bytes dbk_wrapped;
  std::optional<Bytes> dbk_prev_wrapped;
  RecoveryWrap recovery;
  bool operator==(const KeysFile&) const = default;
};

// Two-space indent, ": ", fields in their fixed order, absent optional fields left out,
// no trailing newline.
std::string write_keys_json(const KeysFile& keys);
// One object, only whitespace after it, no member twice, unknown members ignored, valid
// hexadecimal, version 1: otherwise keys_corrupt.
KeysFile parse_keys_json(std::string_view text);
// KdfParams as a JSON object; the writer of the backup header reuses it.
std::string write_kdf_params_compact(const KdfParams& kdf);

// Nothing when the file is absent; io when it cannot be read; keys_corrupt when malformed.
std::optional<KeysFile> load_keys_file(const std::filesystem::path& path);
// Atomic replacement; io on failure, the old file untouched.
void save_keys_file(const KeysFile& keys, const std::filesystem::path& path, const platform::Files& files);

}  // namespace tessarin::vault
