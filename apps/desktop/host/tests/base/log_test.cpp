/*
 * Checks that a warning reaches a sink only while its ScopedSink is alive: of the three warn
 * calls, only the one inside the inner block is recorded, and its target arrives as the full
 * module path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.hpp"

namespace tessarin::log {
namespace {

TEST(Log, WarningsReachAnInstalledSinkOnly) {
  warn(kVaultStore, "nobody listens");  // no sink by default: nothing happens
  std::vector<std::string> seen;
  {
    ScopedSink sink([&](std::string_view target, std::string_view text) {
      seen.push_back(std::string(target) + " | " + std::string(text));
    });
    warn(kVaultStore, "Otomatik yedek alınamadı: io");
  }
  warn(kVaultStore, "after the sink was removed");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "tessarin_desktop_lib::vault::store | Otomatik yedek alınamadı: io");
}

}  // namespace
}  // namespace tessarin::log
