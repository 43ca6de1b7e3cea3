#pragma once
// An exclusive, non-waiting operating-system lock on one file, held for as long as the
// object lives. The lock belongs to the open file (descriptor or handle): a second LockFile on
// the same path in the same process is refused just like another process would be.
#include <cstdint>
#include <filesystem>

namespace tessarin::platform {

struct SystemCalls;

class LockFile {
 public:
  enum class Outcome { acquired, busy, failed };

  // Opens (creating, never truncating) and locks `path`. On `busy` or `failed` the result
  // holds nothing. `calls`: see Files.
  static LockFile try_acquire(const std::filesystem::path& path, Outcome& outcome,
                              const SystemCalls* calls = nullptr);

  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  ~LockFile();

  bool held() const noexcept { return handle_ != kNone; }

 private:
  // A descriptor or a handle; -1 is "none" for both (INVALID_HANDLE_VALUE on Windows).
  static constexpr std::intptr_t kNone = -1;
  LockFile(std::intptr_t handle, const SystemCalls* calls) noexcept : handle_(handle), calls_(calls) {}
  void release() noexcept;
  std::intptr_t handle_ = kNone;
  [[maybe_unused]] const SystemCalls* calls_ = nullptr;
};

}  // namespace tessarin::platform
