/*
 * Implements the test doubles for time, device secret and file faults. The fault plan counts steps
 * as they start and as they complete, in separate counters.
 */
#include "support/fakes.hpp"

#include "base/error.hpp"

namespace tessarin::test {

platform::TimePoint FixedClock::at(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms) {
  using namespace std::chrono;
  auto days = sys_days(year{y} / month{mo} / day{d});
  return platform::TimePoint(days) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
}

vault::Key MemoryDeviceStore::get_or_create(platform::RandomSource& random) {
  if (!secret_) {
    vault::Key k;
    random.fill(k.mut());
    secret_ = std::move(k);
  }
  return secret_->clone();
}

vault::Key MemoryDeviceStore::get() {
  if (!secret_) throw vault::VaultError(vault::ErrorCode::device_key_failed);
  return secret_->clone();
}

bool FaultPlan::fail(platform::FileOp op, const std::filesystem::path& target) {
  steps_.push_back({op, target});
  // Counts before comparing, so the first step is 1 and the default fail_at_ of 0 matches none.
  return ++seen_ == fail_at_;
}

void FaultPlan::done(platform::FileOp, const std::filesystem::path&) {
  if (++completed_ == after_at_ && after_) after_();
}

}  // namespace tessarin::test
