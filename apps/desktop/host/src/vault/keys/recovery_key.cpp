/*
 * Makes, reads and displays the recovery key's text. Random bits become 24 canonical symbols,
 * typed text is reduced to that same form, and the display form adds dashes. Key derivation needs
 * the canonical form, so displayed or typed text has to pass through normalize_recovery_key first.
 */
#include "vault/keys/recovery_key.hpp"

#include <array>
#include <cstdint>

#include "base/error.hpp"
#include "platform/random.hpp"

namespace tessarin::vault {
namespace {

bool is_white_space(char32_t c) noexcept {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Next scalar value of UTF-8 text; false on a malformed sequence.
bool next_scalar(std::string_view s, std::size_t& i, char32_t& out) noexcept {
  // Needs i < s.size(). Both i and out change only on success. The lead byte gives the length: E2
  // 82 AC is three bytes, and 0x2, 0x02 and 0x2C combine to U+20AC.
  const auto b0 = static_cast<unsigned char>(s[i]);
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return false;
  char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  // Smallest value for each length, indexed by len, to reject overlong forms: C0 80 decodes to 0,
  // below the 0x80 that two bytes require.
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  i += len;
  out = c;
  return true;
}

}  // namespace

SecretString generate_recovery_key(platform::RandomSource& random) {
  std::array<std::uint8_t, 15> bits{};
  random.fill(bits);
  SecretString out(kRecoveryKeyLength);
  for (std::size_t i = 0; i < kRecoveryKeyLength; ++i) {
    unsigned value = 0;
    for (std::size_t b = 0; b < 5; ++b) {
      // 15 bytes are 120 bits, exactly 24 groups of 5, and a group may cross a byte boundary. With
      // bytes 07 C0, symbol 0 is 00000, "0", and symbol 1 is 11111, "Z".
      const std::size_t bit = i * 5 + b;
      value = (value << 1) | ((bits[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    out.data()[i] = static_cast<std::uint8_t>(kRecoveryAlphabet[value]);
  }
  // These bits are the key in another form, so they are wiped as well.
  sodium_memzero(bits.data(), bits.size());
  return out;
}

SecretString normalize_recovery_key(std::string_view text) {
  SecretString out(kRecoveryKeyLength);
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    if (!next_scalar(text, i, c)) throw VaultError(ErrorCode::recovery_key_invalid);
    if (is_white_space(c) || c == U'-' || c == U'_') continue;
    // Case is folded before the look-alikes are replaced, so "l" becomes "L" and then "1".
    if (c >= U'a' && c <= U'z') c = c - U'a' + U'A';
    if (c == U'I' || c == U'L') c = U'1';
    if (c == U'O') c = U'0';
    // The range test must precede the cast: U+0141 cut to one byte would be 0x41 and pass as "A".
    if (c >= 0x80 || kRecoveryAlphabet.find(static_cast<char>(c)) == std::string_view::npos)
      throw VaultError(ErrorCode::recovery_key_invalid);
    // Stops a 25th symbol before it is written past the buffer. Separators after the 24th were
    // skipped above and do no harm.
    if (n == kRecoveryKeyLength) throw VaultError(ErrorCode::recovery_key_invalid);
    out.data()[n++] = static_cast<std::uint8_t>(c);
  }
  if (n != kRecoveryKeyLength) throw VaultError(ErrorCode::recovery_key_invalid);
  return out;
}

SecretString format_recovery_key(std::string_view canonical) {
  SecretString out(kRecoveryDisplayLength);
  std::size_t o = 0;
  for (std::size_t i = 0; i < canonical.size() && i < kRecoveryKeyLength; ++i) {
    // A dash goes before symbols 4, 8, 12, 16 and 20, so 24 symbols and 5 dashes fill the 29
    // bytes. Shorter input is cut to its real length below.
    if (i > 0 && i % 4 == 0) out.data()[o++] = '-';
    out.data()[o++] = static_cast<std::uint8_t>(canonical[i]);
  }
  out.truncate(o);
  return out;
}

}  // namespace tessarin::vault
