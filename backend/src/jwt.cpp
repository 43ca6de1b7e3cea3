/*
 * Makes and checks HS256 tokens of the form head.body.signature, along with the base64url, HMAC,
 * hash and random helpers. Signing encodes both JSON parts and authenticates the encoded text;
 * checking splits at the dots, recomputes the MAC over the text as received and only then reads
 * the claims. A bad token comes back as a status, while a failure inside OpenSSL throws.
 */
#include "jwt.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace standin {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

// Writes no padding. acc may shift old bits out at the top, which is harmless because only the
// lowest bits are read. The byte "f" (0x66) gives 25, then its last two bits padded with zeros
// give 32: "Zg".
std::string base64url_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out.push_back(kAlphabet[(acc >> bits) & 63]);
    }
  }
  if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
  return out;
}

std::optional<std::string> base64url_decode(std::string_view text) {
  // One character left over carries 6 bits, too few for a byte, so no encoder produces that
  // length.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    size_t v = kAlphabet.find(c);
    if (v == std::string_view::npos) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // "Zg" leaves 0000 and passes; "Zh" would decode to the same byte but leaves 0001.
  if (acc & ((1u << bits) - 1)) return std::nullopt;  // stray bits: not canonical
  return out;
}

std::string hmac_sha256(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned int len = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
            reinterpret_cast<const unsigned char*>(data.data()), data.size(), out.data(), &len))
    throw std::runtime_error("HMAC failed");
  return std::string(reinterpret_cast<char*>(out.data()), len);
}

// Throws when the generator fails, so the zero-filled buffer is not handed out as random.
std::string random_bytes(size_t n) {
  std::string out(n, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(n)) != 1)
    throw std::runtime_error("random source failed");
  return out;
}

std::string sha256_hex(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int len = 0;
  if (!EVP_Digest(data.data(), data.size(), md.data(), &len, EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 failed");
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(hex[md[i] >> 4]);
    out.push_back(hex[md[i] & 15]);
  }
  return out;
}

// The MAC covers the encoded text, not the JSON. Claims need an integer "exp", or jwt_verify will
// refuse the token made here.
std::string jwt_sign(const nlohmann::json& claims, std::string_view secret) {
  std::string head = base64url_encode(R"({"alg":"HS256","typ":"JWT"})");
  std::string body = base64url_encode(claims.dump());
  std::string signing = head + "." + body;
  return signing + "." + base64url_encode(hmac_sha256(secret, signing));
}

JwtCheck jwt_verify(std::string_view token, std::string_view secret, int64_t now) {
  const JwtCheck invalid{JwtStatus::invalid, nullptr};
  size_t a = token.find('.');
  // Without a first dot b becomes npos too, so the next test covers both missing dots as well as a
  // third one.
  size_t b = a == std::string_view::npos ? a : token.find('.', a + 1);
  if (b == std::string_view::npos || token.find('.', b + 1) != std::string_view::npos)
    return invalid;
  auto head = base64url_decode(token.substr(0, a));
  auto body = base64url_decode(token.substr(a + 1, b - a - 1));
  auto sig = base64url_decode(token.substr(b + 1));
  if (!head || !body || !sig) return invalid;

  auto header = nlohmann::json::parse(*head, nullptr, false);
  // Compared as JSON: value() would throw on an "alg" that is not a string.
  if (!header.is_object() || header.find("alg") == header.end() || header["alg"] != "HS256")
    return invalid;
  std::string expected = hmac_sha256(secret, token.substr(0, b));
  // CRYPTO_memcmp takes the same time wherever the bytes differ, but it needs equal lengths, hence
  // the size test first.
  if (sig->size() != expected.size() || CRYPTO_memcmp(sig->data(), expected.data(), expected.size()))
    return invalid;

  auto claims = nlohmann::json::parse(*body, nullptr, false);
  if (!claims.is_object()) return invalid;
  auto exp = claims.find("exp");
  if (exp == claims.end() || !exp->is_number_integer()) return invalid;
  // A token ends at its exp second: exp 1000 is expired when now is 1000. This is reached after
  // the signature matched, so a forged token reads as invalid, not expired.
  if (exp->get<int64_t>() <= now) return {JwtStatus::expired, nullptr};
  return {JwtStatus::ok, std::move(claims)};
}

}  // namespace standin
