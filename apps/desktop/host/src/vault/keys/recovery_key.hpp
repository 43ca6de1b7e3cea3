#pragma once
// The recovery key's text: 24 symbols of the base32 alphabet without I, L, O, U.
#include <string_view>

#include "base/secret.hpp"

namespace tessarin::platform {
class RandomSource;
}

namespace tessarin::vault {

inline constexpr std::string_view kRecoveryAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr std::size_t kRecoveryKeyLength = 24;
inline constexpr std::size_t kRecoveryDisplayLength = 29;

// 15 random bytes read as 24 groups of 5 bits, most significant bit first.
SecretString generate_recovery_key(platform::RandomSource& random);
// Skips Unicode White_Space, "-" and "_"; folds case; I, L → 1 and O → 0.
// Anything else, or not exactly 24 symbols: recovery_key_invalid.
SecretString normalize_recovery_key(std::string_view text);
// Six groups of four joined by "-".
SecretString format_recovery_key(std::string_view canonical);

}  // namespace tessarin::vault
