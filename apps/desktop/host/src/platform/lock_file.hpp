#pragma once
// An exclusive, non-waiting operating-system lock on one file, held for as long as the
// object lives. The lock belongs to the descriptor: a second LockFile on the same path in the
// same process is refused just like another process would be.
#include <filesystem>

namespace tessarin::platform {

class LockFile {
 public:
  enum class Outcome { acquired, busy, failed };

  // Opens (creating, never truncating) and locks `path`. On `busy` or `failed` the result
  // holds no descriptor.
  static LockFile try_acquire(const std::filesystem::path& path, Outcome& outcome);

  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  ~LockFile();

  bool held() const noexcept { return fd_ >= 0; }

 private:
  explicit LockFile(int fd) noexcept : fd_(fd) {}
  void release() noexcept;
  int fd_ = -1;
};

}  // namespace tessarin::platform
