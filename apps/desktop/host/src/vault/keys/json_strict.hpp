#pragma once
// The strict JSON reading shared by the key file and the backup header: one object, only
// whitespace after it, no member given twice.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "vault/keys/crypto.hpp"

namespace tessarin::vault {

std::optional<nlohmann::json> parse_strict_object(std::string_view text);
// An integer from 0 to 2^32-1 (never a number with a fraction part).
std::optional<std::uint32_t> json_u32(const nlohmann::json& v);
// {"alg": "argon2id", "m_kib", "t", "p"}; unknown members ignored.
std::optional<KdfParams> parse_kdf_params(const nlohmann::json& v);

}  // namespace tessarin::vault
