// The clock's two UTC text forms; built for every platform.
#include <gtest/gtest.h>

#include "platform/clock.hpp"

namespace tessarin::platform {
namespace {

using namespace std::chrono;

TEST(Clock, UtcTextsTruncateAndFloorAtTheEpoch) {
  // The 123,999 microseconds must become .123; rounding would give .124.
  const TimePoint t = sys_days(year{2025} / January / 31) + hours(8) + minutes(5) + seconds(9) + microseconds(123999);
  EXPECT_EQ(utc_millis(t), "2025-01-31T08:05:09.123Z");
  EXPECT_EQ(utc_stamp(t), "20250131-080509");
  // One day before the epoch: both texts stop at 1970 instead of showing 1969.
  const TimePoint before = TimePoint(sys_days(year{1969} / December / 31));
  EXPECT_EQ(utc_millis(before), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(utc_stamp(before), "19700101-000000");
}

TEST(Clock, SystemClockIsTodayInUtc) {
  const std::string now = utc_millis(system_clock().now());
  ASSERT_EQ(now.size(), 24u);
  // Comparing as text works because the year has four digits.
  EXPECT_GE(now.substr(0, 4), "2025");
  EXPECT_EQ(now.back(), 'Z');
}

}  // namespace
}  // namespace tessarin::platform
