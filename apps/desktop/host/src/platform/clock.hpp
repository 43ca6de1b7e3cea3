#pragma once
// Wall-clock time, injectable for tests, and the two UTC text forms the vault writes.
#include <chrono>
#include <string>

namespace tessarin::platform {

using TimePoint = std::chrono::system_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
};

Clock& system_clock();

// "2025-01-31T08:05:09.123Z": milliseconds truncated; a time before 1970 gives the epoch.
std::string utc_millis(TimePoint t);
// "20250131-080509" for file and folder names; same truncation and floor.
std::string utc_stamp(TimePoint t);

}  // namespace tessarin::platform
