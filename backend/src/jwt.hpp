/*
 * Declares HS256 token signing and checking plus the byte helpers they build on; the caller
 * supplies the current time to jwt_verify.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

std::string base64url_encode(std::string_view bytes);
std::optional<std::string> base64url_decode(std::string_view text);

std::string random_bytes(size_t n);
std::string sha256_hex(std::string_view data);
std::string hmac_sha256(std::string_view key, std::string_view data);

// HS256 only: a token naming any other algorithm is refused.
std::string jwt_sign(const nlohmann::json& claims, std::string_view secret);

enum class JwtStatus { ok, invalid, expired };
// claims is null unless status is ok, so test the status before reading it.
struct JwtCheck {
  JwtStatus status;
  nlohmann::json claims;
};
JwtCheck jwt_verify(std::string_view token, std::string_view secret, int64_t now);

}  // namespace standin
