/*
 * Converts bytes to hexadecimal text and back; the validity check and the parser share one digit
 * decoder, so malformed text is rejected before a buffer is allocated.
 */
#include "base/hex.hpp"

namespace tessarin::base {
namespace {

int nibble(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string to_hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = kDigits[bytes[i] >> 4];
    out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
  }
  return out;
}

bool is_hex(std::string_view text) noexcept {
  if (text.size() % 2 != 0) return false;
  for (char c : text)
    if (nibble(c) < 0) return false;
  return true;
}

// Empty text is valid and gives an empty buffer, not nullopt.
std::optional<Bytes> from_hex(std::string_view text) {
  if (!is_hex(text)) return std::nullopt;
  Bytes out(text.size() / 2);
  // The check above rules out -1 here; "a3" gives 10 << 4 | 3 = 163.
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<std::uint8_t>(nibble(text[2 * i]) << 4 | nibble(text[2 * i + 1]));
  return out;
}

}  // namespace tessarin::base
