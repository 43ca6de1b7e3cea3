// The system random source on Windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/random.hpp"

namespace tessarin::platform {
namespace {

TEST(RandomWin32, EveryDrawIsFreshAndLargeDrawsAreFilled) {
  std::array<std::uint8_t, 32> a{}, b{};
  system_random().fill(a);
  system_random().fill(b);
  EXPECT_NE(a, b);
  std::vector<std::uint8_t> big(1 << 20, 0);
  system_random().fill(big);
  // A megabyte of real randomness holds every byte value; a fill that stopped early does not.
  std::array<bool, 256> seen{};
  for (std::size_t i = big.size() / 2; i < big.size(); ++i) seen[big[i]] = true;
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
  system_random().fill(std::span<std::uint8_t>());
}

}  // namespace
}  // namespace tessarin::platform
