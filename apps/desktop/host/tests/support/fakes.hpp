#pragma once
// Deterministic stand-ins for the outside world: a counting random source, a settable
// clock, an in-memory device secret and a file-fault plan.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/atomic_file.hpp"
#include "platform/clock.hpp"
#include "platform/secret_service.hpp"
#include "platform/random.hpp"
#include "vault/store/env.hpp"

namespace tessarin::test {

// Bytes 0, 1, 2, ... wrapping: every draw differs from the previous one.
class CountingRandom : public platform::RandomSource {
 public:
  void fill(std::span<std::uint8_t> out) override {
    for (auto& b : out) b = next_++;
  }

 private:
  std::uint8_t next_ = 1;
};

class FixedClock : public platform::Clock {
 public:
  explicit FixedClock(platform::TimePoint t = at(2025, 3, 14, 9, 26, 53, 589)) : now_(t) {}
  platform::TimePoint now() const override { return now_; }
  void set(platform::TimePoint t) { now_ = t; }
  void advance(std::chrono::milliseconds d) { now_ += d; }

  static platform::TimePoint at(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0);

 private:
  platform::TimePoint now_;
};

// A device secret held in memory; `lose()` makes it unreachable like a wiped keyring.
class MemoryDeviceStore : public platform::DeviceSecretStore {
 public:
  std::string_view kind() const noexcept override { return "secret-service"; }
  vault::Key get_or_create(platform::RandomSource& random) override;
  vault::Key get() override;
  void lose() { secret_.reset(); }

 private:
  std::optional<vault::Key> secret_;
};

// Records every file step; can fail the n-th one (1-based) or run a callback after it.
class FaultPlan : public platform::FileFaults {
 public:
  struct Step {
    platform::FileOp op;
    std::filesystem::path target;
  };

  bool fail(platform::FileOp op, const std::filesystem::path& target) override;
  void done(platform::FileOp op, const std::filesystem::path& target) override;

  void fail_at(std::size_t n) { fail_at_ = n; }
  void after(std::size_t n, std::function<void()> action) {
    after_at_ = n;
    after_ = std::move(action);
  }
  const std::vector<Step>& steps() const noexcept { return steps_; }

 private:
  std::vector<Step> steps_;
  std::size_t seen_ = 0;
  std::size_t completed_ = 0;
  std::size_t fail_at_ = 0;
  std::size_t after_at_ = 0;
  std::function<void()> after_;
};

// All fakes wired into one Env.
struct FakeWorld {
  CountingRandom random;
  FixedClock clock;
  FaultPlan faults;
  platform::Files files{random, &faults};
  MemoryDeviceStore device;
  platform::SealedDeviceKey device_key{device};

  vault::Env env() { return vault::Env{random, clock, files, device_key}; }
};

}  // namespace tessarin::test
