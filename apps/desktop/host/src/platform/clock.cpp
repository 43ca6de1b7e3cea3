/*
 * Supplies the system's wall clock and formats times as UTC text. Both formats take their fields
 * from split, so they agree on truncation and on the floor at 1970.
 */
#include "platform/clock.hpp"

#include <cstdio>

namespace tessarin::platform {
namespace {

class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::system_clock::now(); }
};

struct Parts {
  int year, month, day, hour, minute, second, millis;
};

// Takes off the largest unit first: 1738310709123 ms is 20119 days, giving 2025-01-31, and
// 29109123 ms, giving 8 h, 5 min, 9 s and 123 ms.
Parts split(TimePoint t) {
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(t.time_since_epoch());
  // Negative times are raised to zero, so the remainders below are not negative.
  if (ms.count() < 0) ms = milliseconds(0);
  const auto days = floor<std::chrono::days>(ms);
  const year_month_day ymd{sys_days(days)};
  auto rest = ms - days;
  const auto h = duration_cast<hours>(rest);
  rest -= h;
  const auto m = duration_cast<minutes>(rest);
  rest -= m;
  const auto s = duration_cast<seconds>(rest);
  rest -= s;
  return {int(ymd.year()),       int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(h.count()),
          int(m.count()),        int(s.count()),             int(rest.count())};
}

}  // namespace

Clock& system_clock() {
  static SystemClock clock;
  return clock;
}

std::string utc_millis(TimePoint t) {
  const Parts p = split(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", p.year, p.month, p.day, p.hour, p.minute,
                p.second, p.millis);
  return buf;
}

// Times within the same second give the same stamp, so it is not unique by itself.
std::string utc_stamp(TimePoint t) {
  const Parts p = split(t);
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour, p.minute, p.second);
  return buf;
}

}  // namespace tessarin::platform
