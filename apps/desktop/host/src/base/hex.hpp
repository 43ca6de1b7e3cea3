#pragma once
// Lower-case hexadecimal text of byte strings, as every byte field of the vault files is written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarin::base {

using Bytes = std::vector<std::uint8_t>;

std::string to_hex(std::span<const std::uint8_t> bytes);
// Even length, 0-9 a-f A-F only; otherwise nothing.
std::optional<Bytes> from_hex(std::string_view text);
bool is_hex(std::string_view text) noexcept;

}  // namespace tessarin::base

// The vault layer names these without a prefix, as it always has.
namespace tessarin::vault {
using base::Bytes;
using base::to_hex;
using base::from_hex;
using base::is_hex;
}  // namespace tessarin::vault
